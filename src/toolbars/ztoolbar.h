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
     * @param parent the window or widget the toolbar belongs to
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
    /// Whether a right click opens the toolbar's settings menu.
    bool contextMenuEnabled() const;

    /// The clients whose actions are plugged into this toolbar (not owned).
    void addVelmClient(ZVelmClient *client);
    /// Forgets @p client.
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
    /// Whether the toolbars of the application are locked in place.
    static bool toolBarsLocked();

    /**
     * Whether a toolbar editor is open; while it is, buttons can be dragged
     * between toolbars.
     */
    static void setToolBarsEditable(bool editable);
    /// Whether the toolbar editor is open, so buttons can be dragged.
    static bool toolBarsEditable();

    /// Kept for source compatibility; toolbars follow the icon loader by themselves.
    static void emitToolbarStyleChanged();

protected:
    /// Watches the buttons for drags and context menus.
    bool eventFilter(QObject *watched, QEvent *event) override;
    /// Starts dragging a button while the toolbars are editable.
    void mousePressEvent(QMouseEvent *event) override;
    /// Ends a button press without a drag.
    void mouseReleaseEvent(QMouseEvent *event) override;
    /// Drags a button while the toolbars are editable.
    void mouseMoveEvent(QMouseEvent *event) override;
    /// Opens the toolbar's settings menu.
    void contextMenuEvent(QContextMenuEvent *event) override;
    /// Keeps the buttons of added actions watched.
    void actionEvent(QActionEvent *event) override;
    /// Accepts dragged buttons while the toolbars are editable.
    void dragEnterEvent(QDragEnterEvent *event) override;
    /// Shows where a dragged button would go.
    void dragMoveEvent(QDragMoveEvent *event) override;
    /// Hides the drop indicator.
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    /// Moves the dropped button there and saves the toolbar.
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
