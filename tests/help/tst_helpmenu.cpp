// The Help menu: which entries it has, and the life of the dialogs it opens.
#include "zvelmtest.h"

#include "zaboutveskodialog_p.h"
#include "zswitchlanguagedialog_p.h"

#include <zaboutapplicationdialog.h>
#include <zaboutdata.h>
#include <zactioncollection.h>
#include <zauthorized.h>
#include <zbugreport.h>
#include <zhelpmenu.h>
#include <zmainwindow.h>
#include <zvelmwindow.h>

#include <QAction>
#include <QDesktopServices>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStandardPaths>
#include <QWhatsThis>

namespace
{
// Flattens a menu into its action object names, with "-" for a separator, so one list comparison
// catches a missing entry, a wrong order and a stray separator alike. Submenus are not entered,
// and an action without an object name shows up as an empty string.
QStringList layout(QMenu *menu)
{
    QStringList entries;
    const auto actions = menu->actions();
    for (QAction *action : actions) {
        entries.append(action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    return entries;
}

// Swaps the dialog for a counter. The override does not call the base class, so a test can check
// both that it was reached and that no dialog came up.
class AboutWindow : public ZMainWindow
{
public:
    int aboutShown = 0;

protected:
    void showAboutApplication() override { ++aboutShown; }
};

// Object names looked up in the window's action collection by guiWindowRegistersHelpActions().
// They have to match the names that layout() yields for the same entries.
const QString helpActionNames[] = {QStringLiteral("help_contents"), QStringLiteral("help_whats_this"),
    QStringLiteral("help_report_bug"), QStringLiteral("switch_application_language"), QStringLiteral("help_about_app"),
    QStringLiteral("help_about_vesko"), QStringLiteral("help_donate")};

// The bug address is the one value the tests vary here, because it decides two entries: an empty
// one removes the bug report, and only the default one brings the donation entry.
ZAboutData appData(const QString &bugAddress)
{
    ZAboutData data(QStringLiteral("helpapp"), QStringLiteral("Help App"), QStringLiteral("1.0"));
    data.setBugAddress(bugAddress.toUtf8());
    return data;
}
} // namespace

class TestHelpMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void menuLayout_data();
    void menuLayout();
    void actionsOutsideTheTable();
    void restrictedActionsAreLeftOut();
    void menuRemadeAfterDestruction();

    void dialogsReusedWhileOpen_data();
    void dialogsReusedWhileOpen();
    void dialogShownAgainBeforeTimerSurvives();
    void showAboutApplicationReplacesDialog();
    void helpDeletesItsDialogs();

    void webEntries();
    void whatsThisMode();

    void mainWindowHelpMenuMadeOnce();
    void mainWindowCustomHelpMenu();
    void mainWindowAppHelp();
    void guiWindowRegistersHelpActions_data();
    void guiWindowRegistersHelpActions();
};

void TestHelpMenu::cleanup()
{
    // What's This mode belongs to the whole application, not to a widget, and whatsThisMode()
    // returns with it switched on. Without this step the next test would start inside it.
    if (QWhatsThis::inWhatsThisMode()) {
        QWhatsThis::leaveWhatsThisMode();
    }
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows) {
        delete w;
    }
}

void TestHelpMenu::menuLayout_data()
{
    QTest::addColumn<QString>("bugAddress");
    QTest::addColumn<bool>("whatsThis");
    QTest::addColumn<QStringList>("expected");

    // The only row with help_donate, since only this address is the library's default one.
    QTest::newRow("default address") << ZAboutData::defaultBugAddress() << true
                                     << QStringList{"help_contents", "help_whats_this", "-", "help_report_bug", "-",
                                            "help_donate", "-", "switch_application_language", "-", "help_about_app",
                                            "help_about_vesko"};
    // An entry that drops out takes its separator with it, so the expected list never has two "-"
    // in a row.
    QTest::newRow("own address, no donation")
        << "bugs@example.org" << true
        << QStringList{"help_contents", "help_whats_this", "-", "help_report_bug", "-", "switch_application_language",
               "-", "help_about_app", "help_about_vesko"};
    QTest::newRow("no bug address") << "" << true
                                    << QStringList{"help_contents", "help_whats_this", "-",
                                           "switch_application_language", "-", "help_about_app", "help_about_vesko"};
    QTest::newRow("no what's this") << "bugs@example.org" << false
                                    << QStringList{"help_contents", "-", "help_report_bug", "-",
                                           "switch_application_language", "-", "help_about_app", "help_about_vesko"};
}

void TestHelpMenu::menuLayout()
{
    QFETCH(QString, bugAddress);
    QFETCH(bool, whatsThis);
    QFETCH(QStringList, expected);
    QWidget parent;
    ZHelpMenu help(&parent, appData(bugAddress), whatsThis);
    QMenu *menu = help.menu();
    QCOMPARE(menu->title(), QStringLiteral("&Help"));
    QCOMPARE(menu->parentWidget(), &parent);
    QCOMPARE(layout(menu), expected);
    // The menu is built on the first call and kept, so a second call has to return the same
    // pointer.
    QCOMPARE(help.menu(), menu);
    // With What's This switched off or the bug address empty, the action is not merely hidden:
    // action() returns null, so callers have to check the pointer.
    QCOMPARE(bool(help.action(ZHelpMenu::menuWhatsThis)), whatsThis);
    QCOMPARE(bool(help.action(ZHelpMenu::menuReportBug)), !bugAddress.isEmpty());
    // The actions belong to the ZHelpMenu and not to the QMenu. That is why they can outlive a
    // deleted menu, as menuRemadeAfterDestruction() checks.
    QCOMPARE(help.action(ZHelpMenu::menuAboutApp)->parent(), &help);
}

void TestHelpMenu::actionsOutsideTheTable()
{
    // The default bug address matters here: with another one the donation action would be null and
    // the loop over the ids 0 to 6 would fail.
    ZHelpMenu help(nullptr, appData(ZAboutData::defaultBugAddress()));
    for (int id = 0; id <= 6; ++id) {
        QVERIFY(help.action(ZHelpMenu::MenuId(id)));
    }
    // 7 and -1 lie directly beyond either end of the valid ids. Both must give null instead of
    // reading outside the table.
    QCOMPARE(help.action(ZHelpMenu::MenuId(7)), nullptr);
    QCOMPARE(help.action(ZHelpMenu::MenuId(-1)), nullptr);
    QCOMPARE(help.action(ZHelpMenu::menuDonate)->objectName(), QStringLiteral("help_donate"));
}

void TestHelpMenu::restrictedActionsAreLeftOut()
{
    const QString rc = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral("rc");
    // A value of false forbids the action of that name. The file is named after the running test
    // program, as this is the application whose restrictions apply.
    QVERIFY(ZVelmTest::writeFile(rc, "[Action Restrictions]\nhelp_about_vesko=false\nhelp_contents=false\n"));
    // Restrictions have to be read again after the file changes, here to bring them into force and
    // at the end of the test to lift them for the tests that follow.
    ZAuthorized::reloadRestrictions();
    {
        ZHelpMenu help(nullptr, appData(QStringLiteral("bugs@example.org")));
        QCOMPARE(help.action(ZHelpMenu::menuAboutVesko), nullptr);
        QCOMPARE(help.action(ZHelpMenu::menuHelpContents), nullptr);
        // With help_contents gone the list starts at help_whats_this, so no separator is left over
        // at the top.
        QCOMPARE(layout(help.menu()),
            (QStringList{
                "help_whats_this", "-", "help_report_bug", "-", "switch_application_language", "-", "help_about_app"}));
    }
    QFile::remove(rc);
    ZAuthorized::reloadRestrictions();
}

void TestHelpMenu::menuRemadeAfterDestruction()
{
    ZHelpMenu help(nullptr, appData(QString()));
    QPointer<QMenu> first = help.menu();
    // A copy of the list, so it stays usable once the menu is deleted. The action pointers in it
    // stay valid only because the menu does not own them.
    const QList<QAction *> actions = first->actions();
    delete first.data();
    QMenu *second = help.menu();
    QVERIFY(second);
    QCOMPARE(second->actions().size(), actions.size());
    QCOMPARE(second->actions().first(), actions.first()); // the same action objects
    // The menu is again deleted from outside, this time just before `help` goes out of scope, so
    // the ZHelpMenu destructor also has to cope with a menu that is already gone.
    delete second;
}

void TestHelpMenu::dialogsReusedWhileOpen_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("about application") << 0;
    QTest::newRow("about vesko") << 1;
    QTest::newRow("bug report") << 2;
    QTest::newRow("language") << 3;
}

void TestHelpMenu::dialogsReusedWhileOpen()
{
    QFETCH(int, which);
    QWidget parent;
    ZHelpMenu help(&parent, appData(QStringLiteral("bugs@example.org")));
    const auto open = [&] {
        switch (which) {
        case 0:
            help.aboutApplication();
            break;
        case 1:
            help.aboutVesko();
            break;
        case 2:
            help.reportBug();
            break;
        default:
            help.switchApplicationLanguage();
            break;
        }
    };
    // Looks at direct children only, so a dialog nested inside one of the help dialogs would not
    // be counted.
    const auto dialogs = [&parent] {
        QList<QDialog *> found;
        const auto children = parent.findChildren<QDialog *>(QString(), Qt::FindDirectChildrenOnly);
        for (QDialog *d : children) {
            found.append(d);
        }
        return found;
    };
    open();
    // The second call finds the dialog still open and has to show that one again. A second dialog
    // would raise the count below to 2.
    open();
    QCOMPARE(dialogs().size(), 1);
    QPointer<QDialog> dialog = dialogs().first();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal()); // the menu never blocks
    switch (which) {
    case 0:
        QVERIFY(qobject_cast<ZAboutApplicationDialog *>(dialog));
        break;
    case 1:
        QVERIFY(qobject_cast<VeskoPrivate::ZAboutVeskoDialog *>(dialog));
        break;
    case 2:
        QVERIFY(qobject_cast<ZBugReport *>(dialog));
        break;
    default:
        QVERIFY(qobject_cast<VeskoPrivate::ZSwitchLanguageDialog *>(dialog));
        break;
    }

    // reject() only hides the dialog, and the deletion follows from the event loop. The QPointer
    // is therefore still set on the next line and turns null while QTRY_VERIFY processes events.
    dialog->reject();
    QVERIFY(dialog); // not before control returns to the event loop
    QTRY_VERIFY(!dialog);
    // Opening once more after the deletion shows that the help menu has forgotten the old dialog.
    // A stale pointer would be used here otherwise.
    open();
    QCOMPARE(dialogs().size(), 1);
    QVERIFY(dialogs().first()->isVisible());
}

void TestHelpMenu::dialogShownAgainBeforeTimerSurvives()
{
    QWidget parent;
    ZHelpMenu help(&parent, appData(QString()));
    help.aboutVesko();
    auto *dialog = parent.findChild<VeskoPrivate::ZAboutVeskoDialog *>();
    QPointer<QDialog> guard = dialog;
    // Closing schedules the deletion, and the next call shows the same dialog before that is
    // carried out. The pending timer must then notice that the dialog is in use again and leave it
    // alone.
    dialog->reject();
    help.aboutVesko(); // before the timer ran
    // Gives the pending timer the chance to fire. Without the wait the checks below would hold
    // even if the dialog were about to be deleted.
    QTest::qWait(20);
    QVERIFY(guard);
    QVERIFY(guard->isVisible());
}

void TestHelpMenu::showAboutApplicationReplacesDialog()
{
    QWidget parent;
    ZHelpMenu help(&parent, appData(QString()));
    // The spy connects to the signal, and this connection is what keeps the built-in dialog from
    // opening: with a receiver present the signal takes its place.
    QSignalSpy spy(&help, &ZHelpMenu::showAboutApplication);
    help.action(ZHelpMenu::menuAboutApp)->trigger();
    QCOMPARE(spy.count(), 1);
    QVERIFY(!parent.findChild<ZAboutApplicationDialog *>());
}

void TestHelpMenu::helpDeletesItsDialogs()
{
    QWidget parent;
    auto *help = new ZHelpMenu(&parent, appData(QStringLiteral("bugs@example.org")));
    help->aboutApplication();
    help->reportBug();
    QPointer<QDialog> about = parent.findChild<ZAboutApplicationDialog *>();
    QPointer<QDialog> bug = parent.findChild<ZBugReport *>();
    QPointer<QMenu> menu = help->menu();
    // Makes sure all three exist first, since a pointer that was null from the start would satisfy
    // the final check too.
    QVERIFY(about && bug && menu);
    // `parent` is still alive at this point, so the dialogs can't have gone by way of their parent
    // widget. The ZHelpMenu destructor has to delete them itself.
    delete help;
    QVERIFY(!about && !bug && !menu);
}

void TestHelpMenu::webEntries()
{
    // Catches both URL schemes, so that triggering the entries records the addresses instead of
    // starting a browser or help viewer.
    ZVelmTest::UrlCatcher catcher({QStringLiteral("https"), QStringLiteral("help")});
    ZAboutData data = appData(ZAboutData::defaultBugAddress());
    // The name holds characters with a meaning in a query. The space has to become %20, "&" %26
    // and "=" %3D. Left as it is, "&x=1" would be read as a second parameter named x.
    data.setComponentName(QStringLiteral("my app&x=1"));
    ZHelpMenu help(nullptr, data);
    help.action(ZHelpMenu::menuHelpContents)->trigger();
    help.action(ZHelpMenu::menuDonate)->trigger();
    QCOMPARE(catcher.urls.size(), 2);
    QCOMPARE(catcher.urls.at(0), QUrl(QStringLiteral("help:/")));
    // the component name stays one value of the query
    QCOMPARE(catcher.urls.at(1).toString(QUrl::FullyEncoded),
        QStringLiteral("https://zvelm.org/donate?app=my%20app%26x%3D1"));
}

void TestHelpMenu::whatsThisMode()
{
    ZHelpMenu help(nullptr, appData(QString()));
    QVERIFY(!QWhatsThis::inWhatsThisMode());
    help.action(ZHelpMenu::menuWhatsThis)->trigger();
    QVERIFY(QWhatsThis::inWhatsThisMode());
}

void TestHelpMenu::mainWindowHelpMenuMadeOnce()
{
    // Sets the data for the whole process. The window is not given any, so the bug report entry
    // checked below can only come from here.
    ZAboutData::setApplicationData(appData(QStringLiteral("bugs@example.org")));
    ZMainWindow window;
    QMenu *menu = window.helpMenu(QString(), false);
    QCOMPARE(menu->parentWidget(), &window);
    QVERIFY(!layout(menu).contains(QStringLiteral("help_whats_this")));
    QVERIFY(layout(menu).contains(QStringLiteral("help_report_bug"))); // the registered application data
    // The first call settles what the menu contains. Later calls return that menu whatever their
    // arguments are, even though this one asks for What's This and passes a text, and
    // customHelpMenu() shares it as well.
    QCOMPARE(window.helpMenu(QStringLiteral("About text"), true), menu);
    QCOMPARE(window.customHelpMenu(true), menu);
}

void TestHelpMenu::mainWindowCustomHelpMenu()
{
    AboutWindow window;
    QMenu *menu = window.customHelpMenu(true);
    QAction *about = nullptr;
    const auto actions = menu->actions();
    for (QAction *a : actions) {
        if (a->objectName() == QLatin1String("help_about_app")) {
            about = a;
        }
    }
    QVERIFY(about);
    // Triggering the action has to end up in the window's virtual showAboutApplication(), and thus
    // in the counter of AboutWindow, without the standard dialog being made on the way.
    about->trigger();
    QCOMPARE(window.aboutShown, 1);
    QVERIFY(!window.findChild<ZAboutApplicationDialog *>());
}

void TestHelpMenu::mainWindowAppHelp()
{
    ZVelmTest::UrlCatcher catcher({QStringLiteral("help")});
    ZMainWindow window;
    window.appHelpActivated();
    window.appHelpActivated();
    QCOMPARE(catcher.urls, (QList<QUrl>{QUrl(QStringLiteral("help:/")), QUrl(QStringLiteral("help:/"))}));
    // Each activation opens the help, but both go through one ZHelpMenu that the window makes once
    // and keeps.
    QCOMPARE(window.findChildren<ZHelpMenu *>().size(), 1);
}

void TestHelpMenu::guiWindowRegistersHelpActions_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("bugAddress");
    // help_about_app follows the separator directly here: switch_application_language is
    // registered in the collection but is not expected in this menu, so the two checks in the test
    // differ on it.
    QTest::addColumn<QStringList>("menu"); // the window's Help menu
    QTest::newRow("default address") << true << ZAboutData::defaultBugAddress()
                                     << QStringList{"help_contents", "help_whats_this", "-", "help_report_bug", "-",
                                            "help_donate", "-", "help_about_app", "help_about_vesko"};
    QTest::newRow("no bug address") << true << QString()
                                    << QStringList{"help_contents", "help_whats_this", "-", "help_about_app",
                                           "help_about_vesko"};
    QTest::newRow("disabled") << false << ZAboutData::defaultBugAddress() << QStringList();
}

void TestHelpMenu::guiWindowRegistersHelpActions()
{
    QFETCH(bool, enabled);
    QFETCH(QString, bugAddress);
    QFETCH(QStringList, menu);
    ZAboutData::setApplicationData(appData(bugAddress));
    // The UI file defines a File menu only. A Help menu found in the menu bar therefore does not
    // come from this file.
    QVERIFY(ZVelmTest::writeFile(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/zvelm5/helpapp/helpappui.rc"),
        "<!DOCTYPE gui>\n<gui name=\"helpapp\" version=\"1\">\n<MenuBar><Menu name=\"file\">"
        "<text>File</text></Menu></MenuBar>\n</gui>\n"));
    ZVelmWindow window;
    // Has to precede setupGUI(), which builds the menus and registers the actions according to
    // this setting.
    window.setHelpMenuEnabled(enabled);
    window.setupGUI(ZVelmWindow::Default, QStringLiteral("helpappui.rc"));
    ZActionCollection *collection = window.actionCollection();
    for (const QString &name : helpActionNames) {
        QAction *action = collection->action(name);
        // With help enabled, five of the seven actions are expected in any case. help_report_bug
        // also needs some bug address, and help_donate exactly the default one, so an empty
        // address rules out both.
        const bool expected = enabled && (name != QLatin1String("help_report_bug") || !bugAddress.isEmpty())
            && (name != QLatin1String("help_donate") || bugAddress == ZAboutData::defaultBugAddress());
        QVERIFY2(bool(action) == expected, qPrintable(name));
    }

    QMenu *help = nullptr;
    const auto barActions = window.menuBar()->actions();
    for (QAction *a : barActions) {
        if (a->menu() && a->menu()->objectName() == QLatin1String("help")) {
            help = a->menu();
        }
    }
    QStringList shown = help ? layout(help) : QStringList();
    // The command bar entry is not one of the help actions under test. Taking it out can leave its
    // separator at the end, so a list ending in "help_about_vesko", "-" is then trimmed back to
    // "help_about_vesko".
    shown.removeAll(QStringLiteral("open_zcommand_bar"));
    while (shown.endsWith(QStringLiteral("-"))) {
        shown.removeLast();
    }
    QCOMPARE(shown, menu);
    if (menu.isEmpty()) {
        return;
    }

    // a rebuild replaces the help menu and its actions
    QPointer<QAction> oldAbout = collection->action(QStringLiteral("help_about_app"));
    // `oldAbout` turns null only if the action object was deleted, so the checks below tell a
    // replaced action from a reused one. The count of 1 shows that the previous ZHelpMenu went
    // away too.
    window.createGUI(QStringLiteral("helpappui.rc"));
    QVERIFY(!oldAbout);
    QVERIFY(collection->action(QStringLiteral("help_about_app")));
    QCOMPARE(window.findChildren<ZHelpMenu *>().size(), 1);
}

ZVELM_TEST_MAIN(TestHelpMenu)
#include "tst_helpmenu.moc"
