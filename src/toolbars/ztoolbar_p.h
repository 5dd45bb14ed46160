// Not public API: the private record of ZToolBar.
#ifndef ZTOOLBAR_P_H
#define ZTOOLBAR_P_H

#include "ztoolbar.h"

#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QSet>

#include <functional>

class QDrag;
class QMenu;
class ZToggleAction;
class ZVelmClient;

namespace VeskoPrivate
{
/// A value held on three levels; the highest level that is set wins.
class LayeredSetting
{
public:
    enum Level {
        DefaultLevel = 0, ///< the desktop's default
        DocumentLevel, ///< from the toolbar's element in the GUI description document
        UserLevel, ///< the user's choice
        LevelCount
    };
    static constexpr int unset = -1;

    int value(Level level) const { return m_values[level]; }
    void setValue(Level level, int value) { m_values[level] = value; }
    /// The value of the highest level that is set, or unset.
    int currentValue() const
    {
        for (int level = UserLevel; level >= DefaultLevel; --level) {
            if (m_values[level] != unset) {
                return m_values[level];
            }
        }
        return unset;
    }
    /// What the toolbar shows without a choice of the user: the document's
    /// value, else the desktop's.
    int referenceValue() const
    {
        return m_values[DocumentLevel] != unset ? m_values[DocumentLevel] : m_values[DefaultLevel];
    }

private:
    int m_values[LevelCount] = {unset, unset, unset};
};

/// Tool-button style as written in configuration entries and document attributes.
Qt::ToolButtonStyle toolButtonStyleFromString(const QString &text);
QString toolButtonStyleToString(int style);

/// Toolbar area as written in the "position" attribute; "none" outside a main window.
QString toolBarAreaToString(Qt::ToolBarArea area);
/// The area for @p text; false for "none", which leaves the toolbar where it is.
bool toolBarAreaFromString(const QString &text, Qt::ToolBarArea *area);

/// The offered icon sizes of a toolbar context menu: every size of @p sizes (sorted
/// ascending) when there are fewer than ten, else the smallest size not below each
/// step of a fixed progression.
ZVELM_EXPORT QList<int> toolBarMenuIconSizes(const QList<int> &sizes);
/// The menu label of the icon size @p size ("Small (16x16)", ...).
ZVELM_EXPORT QString toolBarIconSizeLabel(int size);
/// A drag payload of toolbar buttons: the object names of their actions.
ZVELM_EXPORT QByteArray encodeActionNames(const QStringList &names);
/// The names of a payload of encodeActionNames(); empty when it is malformed.
ZVELM_EXPORT QStringList decodeActionNames(const QByteArray &data);

/**
 * Runs a toolbar's button drag offering @p actions instead of the platform
 * (which offscreen test runs lack): returns the drop action and sets @p target
 * to the widget that took the drop. An empty function restores the platform's drag.
 */
using ToolBarDragHook = std::function<Qt::DropAction(QDrag *drag, Qt::DropActions actions, QObject **target)>;
ZVELM_EXPORT void setToolBarDragHook(const ToolBarDragHook &hook);

/// The title of a ToolBar element: its translated text child, else its name; empty for an empty text child.
ZVELM_EXPORT QString toolBarTitle(const QDomElement &element);
} // namespace VeskoPrivate

class ZToolBarPrivate
{
public:
    explicit ZToolBarPrivate(ZToolBar *q)
        : q_ptr(q)
    { }

    void init(bool readConfig, bool isMainToolBar);
    void loadDefaultSettings();
    void applyCurrentSettings();
    /// Hides separators at the edges and all but the first of a run.
    void adjustSeparatorVisibility();
    void watchWidget(QWidget *widget);
    void unwatchWidget(QWidget *widget);

    // the context menu
    QMenu *contextMenu(const QPoint &globalPos);
    void buildContextMenu();
    void slotContextAboutToShow();
    void slotContextAboutToHide();
    void slotShowTextTriggered();
    QAction *findConfigureToolbarsAction() const;
    void setTextPosition(Qt::ToolButtonStyle style);
    // the drop indicator and dragged actions
    void cleanupDrag();

    ZToolBar *const q_ptr;

    bool isMainToolBar = false;
    bool contextMenuEnabled = true;
    // only toolbars with this flag follow the process-wide lock
    bool unlockedMovable = true;
    bool inSeparatorPass = false;
    QSet<ZVelmClient *> velmClients;
    VeskoPrivate::LayeredSetting iconSizeSettings;
    VeskoPrivate::LayeredSetting toolButtonStyleSettings;

    QMenu *context = nullptr;
    QMenu *contextOrient = nullptr;
    QMenu *contextMode = nullptr;
    QMenu *contextSize = nullptr;
    QAction *contextButtonTitle = nullptr;
    QAction *contextShowText = nullptr;
    QPointer<QAction> contextButtonAction;
    QAction *contextTop = nullptr;
    QAction *contextLeft = nullptr;
    QAction *contextRight = nullptr;
    QAction *contextBottom = nullptr;
    QAction *contextIcons = nullptr;
    QAction *contextTextRight = nullptr;
    QAction *contextText = nullptr;
    QAction *contextTextUnder = nullptr;
    ZToggleAction *contextLockAction = nullptr;
    QList<QPair<QAction *, int>> contextIconSizes;

    QList<QAction *> actionsBeingDragged;
    QAction *dropIndicatorAction = nullptr;
    QPointer<QAction> dragAction;
    QPoint dragStartPosition;

    static bool s_toolBarsLocked;
    static bool s_toolBarsEditable;

    Q_DECLARE_PUBLIC(ZToolBar)
};

#endif
