#ifndef ZTOOLBAR_H
#define ZTOOLBAR_H

#include <zvelm_export.h>

#include <QToolBar>

#include <memory>

class QDomElement;
class ZConfigGroup;
class ZMainWindow;
class ZVelmClient;
class ZToolBarPrivate;

/**
 * @class ZToolBar ztoolbar.h <ztoolbar.h>
 *
 * The toolbar of every ZVelm window.
 *
 * On top of QToolBar it keeps an icon size and a tool-button style that the
 * user can choose. Each of them is a layered setting: the lowest level follows
 * the desktop defaults, the next one comes from the toolbar's element in the
 * GUI description document, the highest one is the user's choice. The current
 * value is the one of the highest level that is set.
 *
 * The toolbar reads and writes that state as entries of a configuration group
 * (applySettings(), saveSettings(), used by ZMainWindow) and as attributes of
 * its ToolBar element (loadState(), saveState(), used by the GUI builder).
 * Separators that would stand at an edge or next to one another are hidden.
 *
 * All toolbars of the process share one lock: while toolbars are locked they
 * cannot be moved (setToolBarsLocked()).
 */
class ZVELM_EXPORT ZToolBar : public QToolBar
{
    Q_OBJECT

public:
    /**
     * Creates a toolbar. When @p parent is a QMainWindow the toolbar is added
     * to it with the default placement.
     *
     * @param isMainToolBar the main toolbar takes its defaults from the main
     *        toolbar icon group and the "ToolButtonStyle" desktop entry
     * @param readConfig apply the application's own settings right away
     */
    explicit ZToolBar(QWidget *parent, bool isMainToolBar = false, bool readConfig = true);

    /**
     * Creates a toolbar with the object name @p objectName; it is the main
     * toolbar exactly when the name is "mainToolBar". When @p parent is a
     * QMainWindow the toolbar is added to it with the default placement.
     */
    explicit ZToolBar(const QString &objectName, QWidget *parent, bool readConfig = true);

    /**
     * Creates a toolbar named @p objectName and places it in @p area of its
     * ZMainWindow parent; with @p newLine it starts a row of its own.
     */
    ZToolBar(const QString &objectName, QMainWindow *parent, Qt::ToolBarArea area, bool newLine = false,
        bool isMainToolBar = false, bool readConfig = true);

    ~ZToolBar() override;

    /// The parent when it is a ZMainWindow, else null.
    ZMainWindow *mainWindow() const;

    /// Whether a right click opens the toolbar's settings menu (default true).
    void setContextMenuEnabled(bool enable = true);
    bool contextMenuEnabled() const;

    /// The clients whose actions are plugged into this toolbar (not owned).
    void addVelmClient(ZVelmClient *client);
    void removeVelmClient(ZVelmClient *client);
    /// Forgets every client, then adds @p client.
    void setVelmClient(ZVelmClient *client);

    /**
     * The desktop's icon size for this kind of toolbar, asked from the icon
     * loader on every call.
     */
    int iconSizeDefault() const;

    /// Sets the icon size to @p size by @p size as the user's choice.
    void setIconDimensions(int size);

    /**
     * Applies "IconSize" and "ToolButtonStyle" of @p cg as the user's choice;
     * a missing key keeps the current choice.
     */
    void applySettings(const ZConfigGroup &cg);

    /**
     * Writes "IconSize" and "ToolButtonStyle" into @p cg. A value equal to what
     * the document or the desktop gives is removed from the group instead,
     * unless a system-wide default exists for the key.
     */
    void saveSettings(ZConfigGroup &cg);

    /**
     * Takes title, icon size, style, visibility, position and line break from
     * the ToolBar @p element. Does nothing unless the toolbar is in a ZMainWindow.
     */
    void loadState(const QDomElement &element);

    /**
     * Writes the toolbar's current state into @p element so that a later
     * loadState() on it restores the toolbar as it is now.
     */
    void saveState(QDomElement &element) const;

    /**
     * Locks or unlocks the positions of all toolbars of the process.
     */
    static void setToolBarsLocked(bool locked);
    static bool toolBarsLocked();

    /**
     * Whether a toolbar editor is open; while it is, buttons can be dragged
     * between toolbars.
     */
    static void setToolBarsEditable(bool editable);
    static bool toolBarsEditable();

    /// Kept for source compatibility; toolbars follow the icon loader by themselves.
    static void emitToolbarStyleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void actionEvent(QActionEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

protected Q_SLOTS:
    /// Keeps the toolbar unmovable when the restrictions refuse moving toolbars.
    virtual void slotMovableChanged(bool movable);

private Q_SLOTS:
    void slotAppearanceChanged();
    void slotContextRight();
    void slotContextTextRight();

private:
    Q_DECLARE_PRIVATE(ZToolBar)
    std::unique_ptr<ZToolBarPrivate> const d_ptr;
    friend class ZToolBarPrivate;
};

#endif
