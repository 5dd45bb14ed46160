#ifndef ZHELPMENU_H
#define ZHELPMENU_H

#include <zvelm_export.h>

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QWidget;
class ZAboutData;
class ZHelpMenuPrivate;

/**
 * The standard Help menu of an application window and its actions: the
 * handbook, what's this, reporting a bug, donating, the application's
 * language, and the about dialogs of the application and of Vesko.
 *
 * The actions are made at construction (those the administrator forbids are
 * left out); the menu is made on the first menu() call. Each dialog is made on
 * first use, shown again while it is open, and deleted once it was closed.
 */
class ZVELM_EXPORT ZHelpMenu : public QObject
{
    Q_OBJECT

public:
    /** Identifiers of action(). */
    enum MenuId : int {
        menuHelpContents = 0,
        menuWhatsThis = 1,
        menuAboutApp = 2,
        menuAboutVesko = 3,
        menuReportBug = 4,
        menuSwitchLanguage = 5,
        menuDonate = 6,
    };

    /**
     * A help menu for the registered application data; @p text is not used
     * (kept so that callers passing an about text still compile).
     */
    explicit ZHelpMenu(QWidget *parent = nullptr, const QString &text = QString(), bool showWhatsThis = true);
    /** A help menu presenting @p aboutData. */
    ZHelpMenu(QWidget *parent, const ZAboutData &aboutData, bool showWhatsThis = true);
    /** Deletes the menu and the dialogs that exist. */
    ~ZHelpMenu() override;

    /** The Help menu; the same one on every call until it is destroyed. */
    QMenu *menu();

    /** The action of @p id, or null when it was not made. */
    QAction *action(MenuId id) const;

public Q_SLOTS:
    /** Opens the application's handbook. */
    void appHelpActivated();
    /** Enters what's-this mode. */
    void contextHelpActivated();
    /**
     * Shows the about dialog of the application, or emits showAboutApplication()
     * instead when something is connected to it.
     */
    void aboutApplication();
    /// Shows the about dialog of the desktop maker.
    void aboutVesko();
    /// Opens the bug report dialog.
    void reportBug();
    /// Opens the dialog that chooses the application's language.
    void switchApplicationLanguage();
    /** Opens the donation page in the web browser. */
    void donate();

private Q_SLOTS:
    void menuDestroyed();
    void dialogFinished();
    void timerExpired();

Q_SIGNALS:
    /** Emitted by aboutApplication() when connected, in place of the standard dialog. */
    void showAboutApplication();

private:
    std::unique_ptr<ZHelpMenuPrivate> const d_ptr;
    Q_DECLARE_PRIVATE(ZHelpMenu)
};

#endif
