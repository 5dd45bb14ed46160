#ifndef ZVELMWINDOW_H
#define ZVELMWINDOW_H

#include <zmainwindow.h>
#include <zvelm_export.h>
#include <zvelmbuilder.h>
#include <zvelmclient.h>

#include <QSize>

class QAction;
class ZConfigGroup;
class ZVelmFactory;
class ZVelmWindowPrivate;

/**
 * @class ZVelmWindow zvelmwindow.h <zvelmwindow.h>
 *
 * A main window whose menus, toolbars and status bar are built from GUI
 * description documents. It is its own GUI client (with an action
 * collection and a document) and its own builder, and owns the factory that
 * merges its client and any others into it.
 *
 * The usual use:
 * @code
 * auto *window = new MyWindow; // derives from ZVelmWindow
 * window->actionCollection()->addAction(QStringLiteral("do_it"), ...);
 * window->setupGUI();          // shortcuts, toolbars, status bar, GUI, auto-save
 * window->show();
 * @endcode
 */
class ZVELM_EXPORT ZVelmWindow : public ZMainWindow, public ZVelmBuilder, virtual public ZVelmClient
{
    Q_OBJECT
    Q_PROPERTY(bool standardToolBarMenuEnabled READ isStandardToolBarMenuEnabled WRITE setStandardToolBarMenuEnabled)

public:
    /// What setupGUI() sets up.
    enum StandardWindowOption {
        /// The toolbar visibility menu and the "configure toolbars" action.
        ToolBar = 1,
        /// The "configure keyboard shortcuts" action.
        Keys = 2,
        /// The status bar and its show/hide action.
        StatusBar = 4,
        /// Auto-saving of the window's layout.
        Save = 8,
        /// Building the GUI from the document (createGUI()).
        Create = 16,
        /// All of the above.
        Default = ToolBar | Keys | StatusBar | Save | Create,
    };
    Q_DECLARE_FLAGS(StandardWindowOptions, StandardWindowOption)
    Q_FLAG(StandardWindowOptions)

    /// A window without GUI; add actions, then call setupGUI() or createGUI().
    explicit ZVelmWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZVelmWindow() override;

    /// The factory that builds this window's GUI; created on first use.
    ZVelmFactory *guiFactory();

    /// setupGUI(QSize(-1, -1), options, xmlFile).
    void setupGUI(StandardWindowOptions options = Default, const QString &xmlFile = QString());
    /**
     * Wires the standard window features chosen by @p options and, with
     * Create, builds the GUI from @p xmlFile (null: the component name
     * followed by "ui.rc"). A valid @p defaultSize is the size of a window
     * that has no stored size.
     */
    void setupGUI(
        const QSize &defaultSize, StandardWindowOptions options = Default, const QString &xmlFile = QString());

    /**
     * (Re)builds menus and toolbars from @p xmlFile merged into the standards
     * document; a null text means the component name followed by "ui.rc".
     */
    void createGUI(const QString &xmlFile = QString());

    /// Adds the show/hide status bar action, or refreshes its texts when it exists.
    void createStandardStatusBarAction();

    /// Whether the Settings menu lists the toolbars for showing and hiding.
    void setStandardToolBarMenuEnabled(bool enable);
    /// Whether the Settings menu lists the toolbars.
    bool isStandardToolBarMenuEnabled() const;

    /// The entry of the toolbar visibility menu: a toggle action or the submenu; null without one.
    QAction *toolBarMenuAction();
    /// Rebuilds the toolbar visibility entries now.
    void setupToolbarMenuActions();

    /// Whether createGUI() makes the help menu.
    void setHelpMenuEnabled(bool enabled = true);
    /// Whether createGUI() makes the help menu.
    bool isHelpMenuEnabled() const;

    /// Whether the "open_zcommand_bar" action (Ctrl+Alt+I) opens the command bar.
    void setCommandBarEnabled(bool enabled);
    /// Whether the command bar action is available.
    bool isCommandBarEnabled() const;

    /// Reports actions of the window that share a shortcut; run by createGUI().
    void checkAmbiguousShortcuts();

    void applyMainWindowSettings(const ZConfigGroup &config) override;

    using ZVelmBuilder::finalizeGUI;
    void finalizeGUI(ZVelmClient *client) override;
    /// Applies the auto-saved settings once the factory has built a client.
    void finalizeGUI(bool force);

public Q_SLOTS:
    /// Opens the toolbar editor.
    virtual void configureToolbars();
    /// Applies the client state @p newState.
    void slotStateChanged(const QString &newState);
    /// Applies the client state @p newState, or reverts it when @p reverse is true.
    void slotStateChanged(const QString &newState, bool reverse);

protected:
    /// Handles window events as ZMainWindow does; kept for binary compatibility.
    bool event(QEvent *event) override;

protected Q_SLOTS:
    /// Rebuilds the window after the toolbar editor saved new toolbar documents.
    virtual void saveNewToolbarConfig();

private:
    Q_DECLARE_PRIVATE_D(ZMainWindow::d_ptr, ZVelmWindow)
    friend class ZVelmWindowPrivate;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZVelmWindow::StandardWindowOptions)

#endif
