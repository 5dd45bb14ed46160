#ifndef ZMAINWINDOW_H
#define ZMAINWINDOW_H

#include <zvelm_export.h>

#include <QMainWindow>

#include <memory>

class ZConfig;
class ZConfigGroup;
class QMenu;
class ZToolBar;
class ZMainWindowPrivate;

/**
 * @class ZMainWindow zmainwindow.h <zmainwindow.h>
 *
 * Base class of every application top-level window.
 *
 * It remembers the window's layout: size and position, the arrangement of
 * toolbars and docks, the visibility of the menu and status bars and each
 * toolbar's appearance. With setAutoSaveSettings() the layout is applied once
 * and then saved automatically, half a second after the last change.
 *
 * Every window takes part in session management: when the session manager
 * asks, all main windows save their layout and their own properties
 * (saveSessionProperties()) into the session configuration, and an application
 * recreates them at the next start with canBeRestored(), classNameOfToplevel()
 * and restore().
 *
 * Windows are deleted when closed; queryClose() lets a subclass refuse a close.
 */
class ZVELM_EXPORT ZMainWindow : public QMainWindow
{
    Q_OBJECT
    Q_PROPERTY(bool hasMenuBar READ hasMenuBar)
    Q_PROPERTY(bool autoSaveSettings READ autoSaveSettings)
    Q_PROPERTY(QString autoSaveGroup READ autoSaveGroup)

public:
    /// A main window that deletes itself when closed.
    explicit ZMainWindow(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ZMainWindow() override;

    /// All live main windows of the process, in creation order.
    static QList<ZMainWindow *> memberList();

    /**
     * Whether session number @p number (counted from 1) of the current session
     * configuration can be restored.
     */
    static bool canBeRestored(int number);

    /// The class name stored for session window @p number, or empty text.
    static const QString classNameOfToplevel(int number);

    /**
     * Restores this window from session window @p number and shows it when
     * @p show is true. Returns false.
     */
    bool restore(int number, bool show = true);

    /// Whether the window has a menu bar among its direct children.
    bool hasMenuBar();

    /**
     * The ZToolBar named @p name among the window's descendants ("mainToolBar"
     * when @p name is empty); created when there is none.
     */
    ZToolBar *toolBar(const QString &name = QString());

    /// The window's direct ZToolBar children, in child order.
    QList<ZToolBar *> toolBars() const;

    /**
     * Turns auto-save on with the group @p groupName of the application's main
     * configuration and applies the settings stored there.
     * @param groupName the configuration group the settings are kept in
     * @param saveWindowSize also remember the window's size and position
     */
    void setAutoSaveSettings(const QString &groupName = QStringLiteral("MainWindow"), bool saveWindowSize = true);

    /// Turns auto-save on with @p group and applies the settings stored there.
    void setAutoSaveSettings(const ZConfigGroup &group, bool saveWindowSize = true);

    /// Turns auto-save off; nothing is written from now on.
    void resetAutoSaveSettings();

    /// Whether the layout is saved automatically.
    bool autoSaveSettings() const;
    /// The auto-save group's name while auto-save is on, else empty text.
    QString autoSaveGroup() const;
    /// A copy of the auto-save group while auto-save is on, else an invalid group.
    ZConfigGroup autoSaveConfigGroup() const;

    /**
     * Keeps the volatile window state (size, position, "State") in group
     * @p configGroup of the application's state configuration instead of the
     * settings group.
     */
    void setStateConfigGroup(const QString &configGroup);
    /// The group in which the volatile window state is kept.
    ZConfigGroup stateConfigGroup() const;

    /// Applies the layout stored in @p cg.
    virtual void applyMainWindowSettings(const ZConfigGroup &cg);

    /// Stores the window's layout into @p cg.
    void saveMainWindowSettings(ZConfigGroup &cg);

    /// Whether the layout changed since it was last saved or applied.
    bool settingsDirty() const;

    /// The object path computed when the window was first polished.
    QString dbusName() const;

    /**
     * The standard Help menu of this window, made on the first call; later
     * calls return the same menu whatever the arguments.
     * @param aboutAppText kept for compatibility; the about dialog always shows the application data
     * @param showWhatsThis whether the menu offers "What's This?"
     */
    QMenu *helpMenu(const QString &aboutAppText = QString(), bool showWhatsThis = true);

    /**
     * Like helpMenu(), but "About" calls showAboutApplication() of this window
     * instead of showing the standard dialog.
     */
    QMenu *customHelpMenu(bool showWhatsThis = true);

public Q_SLOTS:
    /// Sets the window title to @p caption.
    virtual void setCaption(const QString &caption);

    /**
     * Sets the window title to @p caption with the modification placeholder
     * "[*]" (appended when missing); the mark shows while @p modified is true.
     */
    virtual void setCaption(const QString &caption, bool modified);

    /// Sets the window title to @p caption unchanged.
    virtual void setPlainCaption(const QString &caption);

    /**
     * Marks the layout as changed; with auto-save on it is saved at once.
     * Toolbars, toolbar actions and docks call this.
     */
    void setSettingsDirty();

    /// Opens the application's handbook.
    void appHelpActivated();

protected:
    /// Lets a subclass pass its own private record, which derives from ZMainWindowPrivate.
    ZMainWindow(ZMainWindowPrivate &dd, QWidget *parent, Qt::WindowFlags flags);

    /// Tracks layout changes (moves, resizes, polishing) for auto-save.
    bool event(QEvent *event) override;
    /// Asks queryClose(), then saves the layout and closes.
    void closeEvent(QCloseEvent *event) override;

    /**
     * Asked before the window closes; return false to keep it open, e.g. after
     * asking the user about unsaved changes. The default returns true.
     */
    virtual bool queryClose();

    /// Saves the window's own state for session management into @p cg.
    virtual void saveSessionProperties(ZConfigGroup &cg);
    /// Reads what saveSessionProperties() stored.
    virtual void readSessionProperties(const ZConfigGroup &cg);

    /// Saves application-wide session data; called on the first window only.
    virtual void saveGlobalProperties(ZConfig *sessionConfig);
    /// Reads what saveGlobalProperties() stored; called before the first window restores.
    virtual void readGlobalProperties(ZConfig *sessionConfig);

    /// Saves this window as session window @p number.
    void savePropertiesInternal(ZConfig *sessionConfig, int number);
    /// Restores this window from session window @p number; false when it has no entry.
    bool readPropertiesInternal(ZConfig *sessionConfig, int number);

    /// Applies the size and position stored in @p cg.
    void restoreWindowSize(const ZConfigGroup &cg);
    /// Stores the size and position into @p cg.
    void saveWindowSize(ZConfigGroup &cg) const;

protected Q_SLOTS:
    /// Shows information about the application; the default does nothing.
    virtual void showAboutApplication();

    /// Saves the layout into the auto-save group now.
    void saveAutoSaveSettings();

protected:
    Q_DECLARE_PRIVATE(ZMainWindow)
    /// The private record, shared with subclasses that pass their own.
    std::unique_ptr<ZMainWindowPrivate> const d_ptr;

private Q_SLOTS:
    void _z_slotSettingsChanged(int category);
    void _z_slotSaveAutoSaveSize();
    void _z_slotSaveAutoSavePosition();

private:
    friend class ZMWSessionManager;
    friend class ZMainWindowPrivate;
};

#endif
