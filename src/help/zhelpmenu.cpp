/*
 * Creates the Help actions that are permitted, puts them in a menu built on demand and opens the
 * dialogs or pages behind them. Both constructors store the parent, the about data and the
 * what's-this flag before createActions() fills the action pointers. A null action pointer means
 * the entry is absent, and menu() and action() rely on that. A dialog slot creates its dialog only
 * when its guarded pointer is null; closing the dialog leads through dialogFinished() to
 * timerExpired(), which deletes it so that the next use starts afresh.
 */
#include "zhelpmenu.h"
#include "zhelpmenu_p.h"

#include "zaboutveskodialog_p.h"
#include "zhelpaddresses_p.h"
#include "zswitchlanguagedialog_p.h"

#include <zaboutapplicationdialog.h>
#include <zauthorized.h>
#include <zbugreport.h>
#include <zlocalizedstring.h>
#include <zstandardaction.h>

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWhatsThis>

ZHelpMenu::ZHelpMenu(QWidget *parent, const QString &text, bool showWhatsThis)
    : QObject(parent)
    , d_ptr(new ZHelpMenuPrivate(this))
{
    Q_UNUSED(text)
    Q_D(ZHelpMenu);
    d->mShowWhatsThis = showWhatsThis;
    d->mParent = parent;
    d->mAboutData = ZAboutData::applicationData();
    // Must come last: createActions() reads mShowWhatsThis and mAboutData, and it does its work
    // only once, so values set later would not change the set of actions.
    d->createActions();
}

ZHelpMenu::ZHelpMenu(QWidget *parent, const ZAboutData &aboutData, bool showWhatsThis)
    : QObject(parent)
    , d_ptr(new ZHelpMenuPrivate(this))
{
    Q_D(ZHelpMenu);
    d->mShowWhatsThis = showWhatsThis;
    d->mParent = parent;
    // Stored by value, so the caller's object need not outlive the menu.
    d->mAboutData = aboutData;
    d->createActions();
}

// A guarded pointer is null if the parent widget has already deleted its object, which makes that
// delete a no-op. The private object is still alive here, as menuDestroyed() needs when deleting
// the menu emits destroyed().
ZHelpMenu::~ZHelpMenu()
{
    Q_D(ZHelpMenu);
    delete d->mMenu.data();
    delete d->mAboutApp.data();
    delete d->mAboutVesko.data();
    delete d->mBugReport.data();
    delete d->mSwitchApplicationLanguage.data();
}

void ZHelpMenuPrivate::createActions()
{
    Q_Q(ZHelpMenu);
    // menu() calls this again after the constructor; without the guard every action would be made
    // and connected twice.
    if (mActionsCreated) {
        return;
    }
    mActionsCreated = true;

    const auto make = [q](ZStandardAction::StandardAction id, void (ZHelpMenu::*slot)()) -> QAction * {
        // Permission is looked up by the standard action's name before anything is created; a
        // refusal leaves the member null.
        if (!ZAuthorized::authorizeAction(QString::fromLatin1(ZStandardAction::name(id)))) {
            return nullptr;
        }
        QAction *action = ZStandardAction::_z_createInternal(id, q);
        if (action) {
            QObject::connect(action, &QAction::triggered, q, slot);
        }
        return action;
    };

    mHandBookAction = make(ZStandardAction::HelpContents, &ZHelpMenu::appHelpActivated);
    if (mShowWhatsThis) {
        mWhatsThisAction = make(ZStandardAction::WhatsThis, &ZHelpMenu::contextHelpActivated);
    }
    if (!mAboutData.bugAddress().isEmpty()) {
        mReportBugAction = make(ZStandardAction::ReportBug, &ZHelpMenu::reportBug);
    }
    // Narrower than the test above: an application with its own bug address gets the report action
    // but no donate action.
    if (VeskoPrivate::HelpAddresses::isDefaultBugAddress(mAboutData.bugAddress())) {
        mDonateAction = make(ZStandardAction::Donate, &ZHelpMenu::donate);
    }
    mSwitchApplicationLanguageAction
        = make(ZStandardAction::SwitchApplicationLanguage, &ZHelpMenu::switchApplicationLanguage);
    mAboutAppAction = make(ZStandardAction::AboutApp, &ZHelpMenu::aboutApplication);
    mAboutVeskoAction = make(ZStandardAction::AboutVesko, &ZHelpMenu::aboutVesko);
}

QMenu *ZHelpMenu::menu()
{
    Q_D(ZHelpMenu);
    if (d->mMenu) {
        return d->mMenu;
    }
    d->mMenu = new QMenu(d->mParent);
    connect(d->mMenu, &QObject::destroyed, this, &ZHelpMenu::menuDestroyed);
    d->mMenu->setTitle(zi18nd("zvelm5", "&Help").toString());
    d->createActions();

    // Tells whether something precedes the next group, so the menu never starts with a separator.
    // If neither handbook nor what's-this exists, the first action of the loop below comes without
    // one; each later action of the loop is set off from its predecessor.
    bool need_separator = false;
    if (d->mHandBookAction) {
        d->mMenu->addAction(d->mHandBookAction);
        need_separator = true;
    }
    if (d->mWhatsThisAction) {
        d->mMenu->addAction(d->mWhatsThisAction);
        need_separator = true;
    }
    for (QAction *action : {d->mReportBugAction, d->mDonateAction, d->mSwitchApplicationLanguageAction}) {
        if (!action) {
            continue;
        }
        if (need_separator) {
            d->mMenu->addSeparator();
        }
        d->mMenu->addAction(action);
        need_separator = true;
    }
    if (need_separator) {
        d->mMenu->addSeparator();
    }
    if (d->mAboutAppAction) {
        d->mMenu->addAction(d->mAboutAppAction);
    }
    if (d->mAboutVeskoAction) {
        d->mMenu->addAction(d->mAboutVeskoAction);
    }
    return d->mMenu;
}

QAction *ZHelpMenu::action(MenuId id) const
{
    Q_D(const ZHelpMenu);
    switch (id) {
    case menuHelpContents:
        return d->mHandBookAction;
    case menuWhatsThis:
        return d->mWhatsThisAction;
    case menuReportBug:
        return d->mReportBugAction;
    case menuSwitchLanguage:
        return d->mSwitchApplicationLanguageAction;
    case menuAboutApp:
        return d->mAboutAppAction;
    case menuAboutVesko:
        return d->mAboutVeskoAction;
    case menuDonate:
        return d->mDonateAction;
    }
    // Reached only by a value outside the enumeration, such as one cast from an int.
    return nullptr;
}

void ZHelpMenu::appHelpActivated()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral("help:/")));
}

void ZHelpMenu::contextHelpActivated()
{
    QWhatsThis::enterWhatsThisMode();
}

void ZHelpMenu::aboutApplication()
{
    Q_D(ZHelpMenu);
    // One connected receiver is enough to suppress the standard dialog, whatever that receiver
    // does.
    if (receivers(SIGNAL(showAboutApplication())) > 0) {
        Q_EMIT showAboutApplication();
        return;
    }
    if (!d->mAboutApp) {
        d->mAboutApp = new ZAboutApplicationDialog(d->mAboutData, d->mParent);
        connect(d->mAboutApp, &QDialog::finished, this, &ZHelpMenu::dialogFinished);
    }
    // show() returns at once, so the dialog has to outlive this call; its finished() signal starts
    // the cleanup.
    d->mAboutApp->show();
}

void ZHelpMenu::aboutVesko()
{
    Q_D(ZHelpMenu);
    if (!d->mAboutVesko) {
        d->mAboutVesko = new VeskoPrivate::ZAboutVeskoDialog(d->mParent);
        connect(d->mAboutVesko, &QDialog::finished, this, &ZHelpMenu::dialogFinished);
    }
    d->mAboutVesko->show();
}

void ZHelpMenu::reportBug()
{
    Q_D(ZHelpMenu);
    if (!d->mBugReport) {
        d->mBugReport = new ZBugReport(d->mAboutData, d->mParent);
        connect(d->mBugReport, &QDialog::finished, this, &ZHelpMenu::dialogFinished);
    }
    d->mBugReport->show();
}

void ZHelpMenu::switchApplicationLanguage()
{
    Q_D(ZHelpMenu);
    if (!d->mSwitchApplicationLanguage) {
        d->mSwitchApplicationLanguage = new VeskoPrivate::ZSwitchLanguageDialog(d->mParent);
        connect(d->mSwitchApplicationLanguage, &QDialog::finished, this, &ZHelpMenu::dialogFinished);
    }
    d->mSwitchApplicationLanguage->show();
}

void ZHelpMenu::donate()
{
    Q_D(ZHelpMenu);
    QUrl url = VeskoPrivate::HelpAddresses::donationSite();
    url.setPath(QStringLiteral("/donate"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("app"), d->mAboutData.componentName());
    // The query is already percent-encoded, so strict mode takes it as it stands. A component name
    // "my+app" gives "/donate?app=my%2Bapp".
    url.setQuery(VeskoPrivate::HelpAddresses::encodedQuery(query), QUrl::StrictMode);
    QDesktopServices::openUrl(url);
}

void ZHelpMenu::menuDestroyed()
{
    Q_D(ZHelpMenu);
    // The next menu() call builds a new menu from the same actions, because mActionsCreated stays
    // true.
    d->mMenu = nullptr;
}

void ZHelpMenu::dialogFinished()
{
    // finished() is emitted from inside the dialog, so deleting it here would destroy the sender
    // during its own signal. The zero timer defers that to the event loop, and is dropped if this
    // object goes first.
    QTimer::singleShot(0, this, &ZHelpMenu::timerExpired);
}

void ZHelpMenu::timerExpired()
{
    Q_D(ZHelpMenu);
    for (QPointer<QDialog> *dialog : {&d->mAboutVesko, &d->mBugReport, &d->mSwitchApplicationLanguage, &d->mAboutApp}) {
        // All four dialogs are checked, not just the one that finished. A dialog still open is
        // kept, and so is one that was shown again before the timer fired.
        if (*dialog && !(*dialog)->isVisible()) {
            delete dialog->data();
            *dialog = nullptr;
        }
    }
}
