// The GUI main window: setupGUI, createGUI, the status bar action, the command
// bar and the check for clashing shortcuts.
#include "zvelmtest.h"

#include <zactioncollection.h>
#include <zactionmenu.h>
#include <zcommandbar.h>
#include <zconfiggroup.h>
#include <zmessagebox.h>
#include <zmessagebox_p.h>
#include <zsharedconfig.h>
#include <zstandardaction.h>
#include <ztoolbar.h>
#include <zvelmfactory.h>
#include <zvelmwindow.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTreeView>

namespace
{
// Window registers under this name and documentPath uses it as the folder, so both must agree for
// a window to find the documents that initTestCase writes. The default document is this name plus
// "ui.rc", here tstwinui.rc.
const QString component = QStringLiteral("tstwin");

QString documentPath(const QString &file)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/zvelm5/")
        + component + QLatin1Char('/') + file;
}

// A document with one application menu and the main toolbar.
QByteArray documentText(const QString &name = component)
{
    // The name fills %1, so the two documents written by initTestCase differ in their gui name and
    // nothing else. Both the menu and the toolbar refer to do_it, the action that Window adds
    // unless told otherwise.
    return QStringLiteral("<!DOCTYPE gui>\n<gui name=\"%1\" version=\"1\">\n"
                          "<MenuBar><Menu name=\"tools_menu\"><text>Tools</text><Action name=\"do_it\"/></Menu>"
                          "</MenuBar>\n"
                          "<ToolBar name=\"mainToolBar\"><text>Main Toolbar</text><Action name=\"do_it\"/></ToolBar>\n"
                          "</gui>\n")
        .arg(name)
        .toUtf8();
}

// The component name is set in the constructor because the default document name is derived from
// it when the GUI is set up. The using declaration makes settingsDirty callable for
// rebuildDoesNotMarkSettingsDirty.
class Window : public ZVelmWindow
{
public:
    // Passing false leaves do_it out, so a test that counts clash reports starts from a collection
    // without the action of the document.
    explicit Window(bool withDoIt = true)
    {
        setComponentName(component, QStringLiteral("Test Window"));
        if (withDoIt) {
            QAction *a = actionCollection()->addAction(QStringLiteral("do_it"));
            a->setText(QStringLiteral("&Do It"));
        }
    }
    using ZMainWindow::settingsDirty;
};

// Calls decide the order in which actions enter the collection, which cutAndDeleteShareShiftDelete
// varies. The action is returned so that its shortcuts can be read again after
// checkAmbiguousShortcuts has run.
QAction *addAction(
    ZActionCollection *collection, const QString &name, const QString &text, const QList<QKeySequence> &shortcuts)
{
    QAction *action = collection->addAction(name);
    action->setText(text);
    ZActionCollection::setDefaultShortcuts(action, shortcuts);
    return action;
}

// Keeps bar order and skips actions without a menu, so comparing two results also detects a moved
// or doubled menu. Texts are returned as they are, with any mnemonic marker.
QStringList menuTitles(QMenuBar *bar)
{
    QStringList titles;
    for (QAction *a : bar->actions()) {
        if (a->menu()) {
            titles << a->text();
        }
    }
    return titles;
}
} // namespace

// Drives real windows and checks what they leave behind: actions in the collection, child widgets,
// factory clients, stored settings and message boxes. The documents are written once, while init
// resets configuration and hook before each test function and data row. Message boxes are answered
// by a hook that records them in m_reports, so no test waits for a user. Each test keeps its
// windows on the stack, so they are gone when cleanup checks that no top-level widget is left.
class VelmWindowTest : public QObject
{
    Q_OBJECT
private:
    // One entry per message box, in the form "title|text". Tests use the count as the number of
    // reported clashes.
    QStringList m_reports;
    // When true, the hook ticks the "don't show again" box before answering. It must be set inside
    // a test, since init puts it back to false.
    bool m_tick = false;

    // The hook captures this, so cleanup has to take it out again. Returning Ok takes the place of
    // the user's click.
    void collectReports()
    {
        m_reports.clear();
        VeskoPrivate::setMessageBoxHook([this](QDialog *box) {
            m_reports << box->windowTitle() + QLatin1Char('|')
                    + box->findChild<QLabel *>(QStringLiteral("messageText"))->text();
            if (m_tick) {
                box->findChild<QCheckBox *>(QStringLiteral("dontShowAgain"))->setChecked(true);
            }
            return ZMessageBox::Ok;
        });
    }

private Q_SLOTS:
    // The first document is the one setupGUI picks when no name is passed. The second has a name
    // of its own and serves the test that overrides an earlier setXMLFile.
    void initTestCase()
    {
        QVERIFY(ZVelmTest::writeFile(documentPath(component + QStringLiteral("ui.rc")), documentText()));
        QVERIFY(ZVelmTest::writeFile(documentPath(QStringLiteral("b.rc")), documentText(QStringLiteral("b"))));
    }
    void init()
    {
        // Tests store a window size and a disabled status bar in this group. Left in place, they
        // would change the starting state of the next window that loads its settings.
        ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("MainWindow")).deleteGroup();
        ZConfigGroup(ZSharedConfig::openConfig(), QString()).deleteGroup();
        // clashReportCanBeSilenced leaves a remembered answer in the configuration. Without this
        // call the same clash would stay silent in a later run and the count would be 0 instead of
        // 1.
        ZMessageBox::enableAllMessages();
        m_tick = false;
        collectReports();
    }
    void cleanup()
    {
        VeskoPrivate::setMessageBoxHook({});
        // The check is retried while events are processed, so widgets that are deleted later get
        // their chance to go. A window that stays behind fails the test that made it instead of
        // disturbing the next one.
        QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // No setupGUI here: the action, its shortcut and the flags below must be in place from
    // construction alone.
    void constructionRegistersTheCommandBarAction()
    {
        Window w;
        QAction *action = w.actionCollection()->action(QStringLiteral("open_zcommand_bar"));
        QVERIFY(action);
        QCOMPARE(action->text(), QStringLiteral("Find Action…"));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
        // The active and the default shortcut are separate values, and both have to hold the key.
        // If the default were missing, resetting the shortcuts would lose it.
        QCOMPARE(ZActionCollection::defaultShortcut(action), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
        QVERIFY(w.isCommandBarEnabled());
        QVERIFY(w.isHelpMenuEnabled());
        QVERIFY(!w.isStandardToolBarMenuEnabled());
        QCOMPARE(w.toolBarMenuAction(), nullptr);
    }

    void guiFactoryIsMadeOnce()
    {
        Window w;
        ZVelmFactory *factory = w.guiFactory();
        QVERIFY(factory);
        // A second call must return the same object, because the clients registered with the first
        // would be unknown to a new one.
        QCOMPARE(w.guiFactory(), factory);
        // As a child of the window, the factory is deleted with it and needs no owner of its own.
        QCOMPARE(factory->parent(), &w);
    }

    void setupGuiWithDefaults()
    {
        Window w;
        // Without arguments all five options apply: ToolBar, Keys, StatusBar, Save and Create. The
        // checks below cover each of them.
        w.setupGUI();
        QCOMPARE(w.xmlFile(), component + QStringLiteral("ui.rc"));
        ZActionCollection *ac = w.actionCollection();
        for (auto id :
            {ZStandardAction::KeyBindings, ZStandardAction::ShowStatusbar, ZStandardAction::ConfigureToolbars}) {
            // The standard name doubles as the failure message, so a failing run says which of the
            // three actions is missing.
            QVERIFY2(ac->action(QString::fromLatin1(ZStandardAction::name(id))), ZStandardAction::name(id));
        }
        QVERIFY(w.isStandardToolBarMenuEnabled());
        QVERIFY(w.autoSaveSettings());
        QCOMPARE(w.autoSaveGroup(), QStringLiteral("MainWindow"));
        // the document was built: its menu and its toolbar exist
        QVERIFY(menuTitles(w.menuBar()).contains(QStringLiteral("Tools")));
        QVERIFY(w.findChild<ZToolBar *>(QStringLiteral("mainToolBar")));
        // The window itself comes first and the toolbar menu handler after it. The cast gives both
        // sides the same pointer type, as QCOMPARE requires.
        QCOMPARE(w.guiFactory()->clients().first(), static_cast<ZVelmClient *>(&w));
    }

    void setupGuiKeepsAnEarlierAutoSaveGroup()
    {
        Window w;
        // Auto-saving is already on when setupGUI runs with its Save option, so the option must
        // leave the group alone instead of switching to "MainWindow".
        w.setAutoSaveSettings(QStringLiteral("Custom"));
        w.setupGUI();
        QCOMPARE(w.autoSaveGroup(), QStringLiteral("Custom"));
    }

    // Each option is tried alone, so an effect that leaks from one option into another shows up as
    // an unexpected true. The first row is the baseline with no option set.
    void setupGuiOptions_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<bool>("keys");
        QTest::addColumn<bool>("statusBar");
        QTest::addColumn<bool>("toolBar");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("built");
        QTest::newRow("nothing") << 0 << false << false << false << false << false;
        QTest::newRow("keys") << int(ZVelmWindow::Keys) << true << false << false << false << false;
        QTest::newRow("status bar") << int(ZVelmWindow::StatusBar) << false << true << false << false << false;
        // ToolBar brings the configure action and the toolbar menu, but no toolbar widget. That
        // comes from the document, which Create alone builds.
        QTest::newRow("toolbar") << int(ZVelmWindow::ToolBar) << false << false << true << false << false;
        QTest::newRow("save") << int(ZVelmWindow::Save) << false << false << false << true << false;
        QTest::newRow("create") << int(ZVelmWindow::Create) << false << false << false << false << true;
    }
    void setupGuiOptions()
    {
        QFETCH(int, options);
        QFETCH(bool, keys);
        QFETCH(bool, statusBar);
        QFETCH(bool, toolBar);
        QFETCH(bool, save);
        QFETCH(bool, built);
        Window w;
        // The options travel through the table as a plain int and become flags again here.
        w.setupGUI(ZVelmWindow::StandardWindowOptions(options));
        ZActionCollection *ac = w.actionCollection();
        QCOMPARE(ac->action(QString::fromLatin1(ZStandardAction::name(ZStandardAction::KeyBindings))) != nullptr, keys);
        QCOMPARE(ac->action(QString::fromLatin1(ZStandardAction::name(ZStandardAction::ShowStatusbar))) != nullptr,
            statusBar);
        // The bar is searched among the children because QMainWindow::statusBar() creates one when
        // there is none, which would make this check pass for every row.
        QCOMPARE(w.findChild<QStatusBar *>() != nullptr, statusBar);
        QCOMPARE(ac->action(QString::fromLatin1(ZStandardAction::name(ZStandardAction::ConfigureToolbars))) != nullptr,
            toolBar);
        QCOMPARE(w.isStandardToolBarMenuEnabled(), toolBar);
        QCOMPARE(w.autoSaveSettings(), save);
        QCOMPARE(w.findChild<ZToolBar *>(QStringLiteral("mainToolBar")) != nullptr, built);
    }

    void defaultSizeIsGivenBeforeStoredSettings()
    {
        {
            // The inner block ends the first window before the second is made, so the size can
            // pass between them through the configuration and not through a living object.
            Window first;
            first.setupGUI(QSize(800, 600));
            // init has deleted the group, so there is no stored size yet and the default applies.
            QCOMPARE(first.size(), QSize(800, 600));
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            first.resize(500, 400);
            ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("MainWindow"));
            // Saves explicitly instead of waiting for auto-saving, so the 500 x 400 is in the
            // group before the window goes away.
            first.saveMainWindowSettings(group);
            first.resetAutoSaveSettings();
        }
        // a stored size wins over the default one
        Window second;
        second.setupGUI(QSize(800, 600));
        // The same default is passed as before, so a result of 800 x 600 would mean that the
        // stored size was ignored.
        QCOMPARE(second.size(), QSize(500, 400));
    }

    void invalidDefaultSizeAdjustsAHiddenWindow()
    {
        // The natural size depends on style and fonts, so it is taken from a second window with
        // the same document and not written as a number.
        Window reference;
        reference.createGUI();
        reference.adjustSize();

        Window w;
        w.setupGUI(ZVelmWindow::Create);
        // Being hidden is the condition for the adjustment; the next test covers the shown window.
        QVERIFY(w.isHidden());
        QCOMPARE(w.size(), reference.size());
    }

    void invalidDefaultSizeLeavesAShownWindowAlone()
    {
        Window w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A size that adjusting the window would hardly produce by chance, so finding it again
        // shows that setupGUI left the window alone.
        w.resize(321, 234);
        w.setupGUI(ZVelmWindow::Create);
        QCOMPARE(w.size(), QSize(321, 234));
    }

    void overriddenDocumentIsReported()
    {
        Window w;
        // The document is named by hand first and then replaced by the name passed to setupGUI.
        // The later name wins, so xmlFile() ends as b.rc.
        w.setXMLFile(QStringLiteral("a.rc"), false, false);
        // The expectation must be registered before the call that warns, and the test fails if no
        // such message arrives. Parentheses and dots are escaped because the text is matched as a
        // regular expression.
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^You called setXMLFile\\( a\\.rc \\) and then createGUI "
                                              "or setupGUI, which also calls setXMLFile and will "
                                              "overwrite the file you have previously set\\.\n "
                                              "You should call createGUI\\( a\\.rc \\) or "
                                              "setupGUI\\(<options>, a\\.rc \\) instead\\.$")));
        w.setupGUI(ZVelmWindow::Default, QStringLiteral("b.rc"));
        QCOMPARE(w.xmlFile(), QStringLiteral("b.rc"));
        QVERIFY(menuTitles(w.menuBar()).contains(QStringLiteral("Tools")));
    }

    void sameDocumentAgainIsNotReported()
    {
        Window w;
        w.setupGUI();
        // Called without a name, createGUI resolves to the same default document that setupGUI has
        // already set.
        w.createGUI();
        QCOMPARE(w.xmlFile(), component + QStringLiteral("ui.rc"));
    }

    void createGuiRebuildsWithoutDuplicates()
    {
        Window w;
        w.setupGUI();
        const QStringList titles = menuTitles(w.menuBar());
        // QPointer turns null when the toolbar is deleted. That separates a real rebuild from one
        // that keeps the old toolbar, which the count of 1 below could not tell apart.
        QPointer<ZToolBar> oldBar = w.findChild<ZToolBar *>(QStringLiteral("mainToolBar"));
        w.createGUI();
        QCOMPARE(menuTitles(w.menuBar()), titles);
        QVERIFY(!oldBar);
        QCOMPARE(w.findChildren<ZToolBar *>(QStringLiteral("mainToolBar")).count(), 1);
        // Building again must not register the window a second time, or its menus and toolbars
        // would be merged twice.
        QCOMPARE(w.guiFactory()->clients().count(&w), 1);
    }

    void rebuildDoesNotMarkSettingsDirty()
    {
        Window w;
        w.setupGUI();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Setup and the first show may mark the settings dirty themselves. The test waits until
        // that has settled, so a dirty mark seen later can be put down to createGUI.
        QTRY_VERIFY(!w.settingsDirty());
        w.createGUI();
        // Layout changes can arrive as posted events after createGUI has returned, so they are
        // delivered before the last check.
        QCoreApplication::processEvents();
        QVERIFY(!w.settingsDirty());
    }

    void statusBarActionBeforeFirstShow()
    {
        Window w;
        // Called directly, without setupGUI, so the action has to work while the window has not
        // been shown.
        w.createStandardStatusBarAction();
        QAction *action
            = w.actionCollection()->action(QString::fromLatin1(ZStandardAction::name(ZStandardAction::ShowStatusbar)));
        QVERIFY(action);
        QVERIFY(action->isChecked());
        action->setChecked(false);
        // isHidden() is used because a child of an unshown window is not visible in any case. It
        // tells whether the bar itself was hidden explicitly.
        QVERIFY(w.statusBar()->isHidden());
        action->setChecked(true);
        QVERIFY(!w.statusBar()->isHidden());

        // a second call only refreshes the texts of the same action
        action->setText(QStringLiteral("stale"));
        w.createStandardStatusBarAction();
        QCOMPARE(
            w.actionCollection()->action(QString::fromLatin1(ZStandardAction::name(ZStandardAction::ShowStatusbar))),
            action);
        QVERIFY(action->text() != QStringLiteral("stale"));
    }

    void statusBarActionFollowsStoredSettings()
    {
        ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("MainWindow"));
        // The entry has to be written before setupGUI, which loads the group as part of its Save
        // option.
        group.writeEntry("StatusBar", QStringLiteral("Disabled"));
        Window w;
        w.setupGUI();
        QAction *action
            = w.actionCollection()->action(QString::fromLatin1(ZStandardAction::name(ZStandardAction::ShowStatusbar)));
        // The action must follow the bar. If it stayed checked over a hidden bar, the first click
        // would uncheck it and a second would be needed to show the bar.
        QVERIFY(!action->isChecked());
        QVERIFY(w.statusBar()->isHidden());
    }

    // Both actions want Shift+Delete. As the second shortcut of cut it is dropped silently:
    // Ctrl+X, Shift+Delete becomes Ctrl+X with 0 reports. As the first it stays and gives 1
    // report. Each case runs in both orders of creation, and the result must not depend on the
    // order.
    void cutAndDeleteShareShiftDelete_data()
    {
        QTest::addColumn<bool>("deleteFirst");
        QTest::addColumn<QList<QKeySequence>>("cutShortcuts");
        QTest::addColumn<int>("reports");
        QTest::addColumn<QList<QKeySequence>>("cutAfter");
        const QKeySequence ctrlX(Qt::CTRL | Qt::Key_X);
        const QKeySequence shiftDel(Qt::SHIFT | Qt::Key_Delete);
        QTest::newRow("second shortcut, cut first")
            << false << QList<QKeySequence>{ctrlX, shiftDel} << 0 << QList<QKeySequence>{ctrlX};
        QTest::newRow("second shortcut, delete first")
            << true << QList<QKeySequence>{ctrlX, shiftDel} << 0 << QList<QKeySequence>{ctrlX};
        QTest::newRow("first shortcut is reported")
            << false << QList<QKeySequence>{shiftDel, ctrlX} << 1 << QList<QKeySequence>{shiftDel, ctrlX};
        QTest::newRow("first shortcut, delete first")
            << true << QList<QKeySequence>{shiftDel, ctrlX} << 1 << QList<QKeySequence>{shiftDel, ctrlX};
    }
    void cutAndDeleteShareShiftDelete()
    {
        QFETCH(bool, deleteFirst);
        QFETCH(QList<QKeySequence>, cutShortcuts);
        QFETCH(int, reports);
        QFETCH(QList<QKeySequence>, cutAfter);
        Window w;
        ZActionCollection *ac = w.actionCollection();
        const QKeySequence shiftDel(Qt::SHIFT | Qt::Key_Delete);
        QAction *cut = nullptr;
        if (deleteFirst) {
            addAction(ac, QStringLiteral("deletefile"), QStringLiteral("&Delete"), {shiftDel});
            cut = addAction(ac, QStringLiteral("edit_cut"), QStringLiteral("Cu&t"), cutShortcuts);
        } else {
            cut = addAction(ac, QStringLiteral("edit_cut"), QStringLiteral("Cu&t"), cutShortcuts);
            addAction(ac, QStringLiteral("deletefile"), QStringLiteral("&Delete"), {shiftDel});
        }
        w.checkAmbiguousShortcuts();
        QCOMPARE(m_reports.count(), reports);
        // The list is compared as a whole, so neither a lost Ctrl+X nor a changed order goes
        // unnoticed.
        QCOMPARE(cut->shortcuts(), cutAfter);
    }

    void clashes_data()
    {
        QTest::addColumn<QStringList>("shortcuts"); // one action per entry, "-" marks a disabled one
        QTest::addColumn<int>("reports");
        QTest::newRow("distinct") << QStringList{QStringLiteral("Ctrl+1"), QStringLiteral("Ctrl+2")} << 0;
        QTest::newRow("one pair") << QStringList{QStringLiteral("Ctrl+1"), QStringLiteral("Ctrl+1")} << 1;
        // The second and the third action are each reported once, which gives 2 and not the 3
        // possible pairs.
        QTest::newRow("three alike: one report per later action")
            << QStringList{QStringLiteral("Ctrl+1"), QStringLiteral("Ctrl+1"), QStringLiteral("Ctrl+1")} << 2;
        QTest::newRow("disabled ignored") << QStringList{QStringLiteral("Ctrl+1"), QStringLiteral("-Ctrl+1")} << 0;
        QTest::newRow("empty sequences ignored") << QStringList{QString(), QString()} << 0;
        // The text is split at the semicolon, so a single action holds Ctrl+1 twice and clashes
        // with itself.
        QTest::newRow("one action, same key twice") << QStringList{QStringLiteral("Ctrl+1; Ctrl+1")} << 1;
    }
    void clashes()
    {
        QFETCH(QStringList, shortcuts);
        QFETCH(int, reports);
        Window w(false);
        ZActionCollection *ac = w.actionCollection();
        // the command bar's own Ctrl+Alt+I must not take part
        int n = 0;
        // Each entry is taken by value because the marker is cut off below. qAsConst keeps the
        // loop from detaching the list.
        for (QString keys : qAsConst(shortcuts)) {
            const bool disabled = keys.startsWith(QLatin1Char('-'));
            // "-Ctrl+1" becomes "Ctrl+1"; for an entry without the marker zero characters are
            // removed.
            keys.remove(0, disabled ? 1 : 0);
            ++n;
            QAction *a = addAction(ac, QStringLiteral("a%1").arg(n), QStringLiteral("Action %1").arg(n),
                QKeySequence::listFromString(keys));
            // A disabled action keeps its shortcut, so its state is the one thing that takes it
            // out of the comparison.
            a->setEnabled(!disabled);
        }
        w.checkAmbiguousShortcuts();
        QCOMPARE(m_reports.count(), reports);
    }

    void clashReportText()
    {
        Window w(false);
        ZActionCollection *ac = w.actionCollection();
        // The report shows the texts without mnemonic markers: "&First" appears as First and
        // "Sec&ond" as Second.
        addAction(ac, QStringLiteral("one"), QStringLiteral("&First"), {QKeySequence(QStringLiteral("Ctrl+1"))});
        addAction(ac, QStringLiteral("two"), QStringLiteral("Sec&ond"), {QKeySequence(QStringLiteral("Ctrl+1"))});
        w.checkAmbiguousShortcuts();
        QCOMPARE(m_reports.count(), 1);
        // The part before the bar is the window title. The key is inserted in native form because
        // its spelling differs between platforms.
        const QString expected = QStringLiteral("Ambiguous Shortcuts|There are two actions (First, Second) that want "
                                                "to use the same shortcut (%1). This is most probably a bug. Please "
                                                "report it in <a href=")
                                     .arg(QKeySequence(QStringLiteral("Ctrl+1")).toString(QKeySequence::NativeText));
        // Only the beginning is compared, since the message goes on with the link. On failure the
        // whole recorded text is printed.
        QVERIFY2(m_reports.first().startsWith(expected), qPrintable(m_reports.first()));
    }

    void clashReportCanBeSilenced()
    {
        // Set before the first check, so the hook ticks the box in the one report that appears.
        m_tick = true;
        Window w(false);
        ZActionCollection *ac = w.actionCollection();
        // a backslash in the texts or the key never reaches the remembered name
        addAction(ac, QStringLiteral("one"), QStringLiteral("A\\B"), {QKeySequence(Qt::CTRL | Qt::Key_Backslash)});
        addAction(ac, QStringLiteral("two"), QStringLiteral("C"), {QKeySequence(Qt::CTRL | Qt::Key_Backslash)});
        w.checkAmbiguousShortcuts();
        QCOMPARE(m_reports.count(), 1);
        ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Notification Messages"));
        QVERIFY2(group.hasKey(QStringLiteral("ABCCtrl+")), qPrintable(group.keyList().join(QLatin1Char(','))));
        // The clash is still there, but the remembered answer suppresses the box, so the hook adds
        // no second entry.
        w.checkAmbiguousShortcuts();
        QCOMPARE(m_reports.count(), 1);
    }

    void standardToolBarMenu()
    {
        Window w;
        // Create alone leaves the toolbar menu off, so the switch below starts from a known state.
        w.setupGUI(ZVelmWindow::Create);
        QVERIFY(!w.isStandardToolBarMenuEnabled());
        w.setStandardToolBarMenuEnabled(true);
        QVERIFY(w.isStandardToolBarMenuEnabled());
        const QList<ZVelmClient *> clients = w.guiFactory()->clients();
        QCOMPARE(clients.count(), 2);
        ZVelmClient *handler = clients.last();
        QVERIFY(handler != &w);
        QVERIFY(w.toolBarMenuAction());

        // enabling again keeps the one handler
        w.setStandardToolBarMenuEnabled(true);
        // Comparing the lists compares the pointers, so replacing the handler by a new one would
        // fail as well as adding a second.
        QCOMPARE(w.guiFactory()->clients(), clients);

        // ZVelmClient pointers cannot be tracked by QPointer, so the cast crosses over to the
        // QObject side of the same object.
        QPointer<QObject> handlerObject = dynamic_cast<QObject *>(handler);
        QVERIFY(handlerObject);
        w.setStandardToolBarMenuEnabled(false);
        QVERIFY(!w.isStandardToolBarMenuEnabled());
        // No events are processed in between, so the handler has to be deleted during the call
        // itself and not later.
        QVERIFY(!handlerObject);
        QCOMPARE(w.guiFactory()->clients(), QList<ZVelmClient *>{&w});
        QCOMPARE(w.toolBarMenuAction(), nullptr);
        // Switching off twice must be harmless, with no handler left to remove.
        w.setStandardToolBarMenuEnabled(false);
    }

    void metaObjectInterface()
    {
        Window w;
        // setProperty() returns true only for a property declared in the class that accepts the
        // value, so this also checks the declaration.
        QVERIFY(w.setProperty("standardToolBarMenuEnabled", true));
        QVERIFY(w.isStandardToolBarMenuEnabled());
        QCOMPARE(w.property("standardToolBarMenuEnabled").toBool(), true);
        const QMetaObject *mo = w.metaObject();
        const QMetaEnum options = mo->enumerator(mo->indexOfEnumerator("StandardWindowOptions"));
        QVERIFY(options.isValid());
        QVERIFY(options.isFlag());
        // The names are combined bit by bit, so their order does not matter. Leaving one out of
        // Default, or renaming it, breaks the comparison.
        QCOMPARE(options.keysToValue("ToolBar|Keys|StatusBar|Save|Create"), int(ZVelmWindow::Default));
        // Slots named in strings are resolved at run time, so a renamed one would still compile.
        // The signatures are in normalised form, with QString standing for a const reference.
        QVERIFY(mo->indexOfSlot("configureToolbars()") >= 0);
        QVERIFY(mo->indexOfSlot("slotStateChanged(QString,bool)") >= 0);
        QVERIFY(mo->indexOfSlot("saveNewToolbarConfig()") >= 0);
    }

    void standardToolBarMenuBeforeTheGuiIsBuilt()
    {
        Window w;
        w.setStandardToolBarMenuEnabled(true);
        // not in a factory yet: it comes along with the window's client
        QVERIFY(w.guiFactory()->clients().isEmpty());
        // Building the GUI takes the factory from no clients to two: the window and the handler
        // that was waiting.
        w.createGUI();
        QCOMPARE(w.guiFactory()->clients().count(), 2);
    }

    void slotStateChanged()
    {
        Window w;
        QAction *a = w.actionCollection()->action(QStringLiteral("do_it"));
        // Ties do_it to the state "busy": entering the state disables the action and leaving it
        // enables the action again.
        w.addStateActionDisabled(QStringLiteral("busy"), QStringLiteral("do_it"));
        w.slotStateChanged(QStringLiteral("busy"));
        QVERIFY(!a->isEnabled());
        // The second argument reverses the state change. Leaving it out, as above, has the same
        // effect as false.
        w.slotStateChanged(QStringLiteral("busy"), true);
        QVERIFY(a->isEnabled());
        w.slotStateChanged(QStringLiteral("busy"), false);
        QVERIFY(!a->isEnabled());
    }

    void commandBarDisabledDoesNothing()
    {
        Window w;
        w.setupGUI(ZVelmWindow::Create);
        w.setCommandBarEnabled(false);
        QVERIFY(!w.isCommandBarEnabled());
        QAction *action = w.actionCollection()->action(QStringLiteral("open_zcommand_bar"));
        QVERIFY(action);
        QVERIFY(action->shortcut().isEmpty());
        // The default is cleared too, so resetting the shortcuts does not bring the key back while
        // the bar is disabled.
        QVERIFY(ZActionCollection::defaultShortcut(action).isEmpty());
        bool opened = false;
        QTimer guard;
        // If the bar did open, trigger() would block in its modal loop. The timer fires inside
        // that loop and closes the widget, so the test fails instead of hanging.
        connect(&guard, &QTimer::timeout, this, [&opened] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        guard.start(0);
        action->trigger();
        QVERIFY(!opened);

        w.setCommandBarEnabled(true);
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    }

    void commandBarGroupsAndTrigger()
    {
        Window w;
        ZActionCollection *ac = w.actionCollection();
        auto *sub = new ZActionMenu(QStringLiteral("&Colours"), ac);
        ac->addAction(QStringLiteral("colours"), sub);
        auto *red = new QAction(QStringLiteral("Red"), sub);
        auto *blue = new QAction(QStringLiteral("Blue"), sub);
        sub->addAction(red);
        sub->addAction(blue);
        // Stays without entries, to show that it is then listed as an action of its own and not as
        // a group.
        auto *emptySub = new ZActionMenu(QStringLiteral("Empty Menu"), ac);
        ac->addAction(QStringLiteral("empty_menu"), emptySub);
        w.setupGUI(ZVelmWindow::Create);
        QSignalSpy doIt(ac->action(QStringLiteral("do_it")), &QAction::triggered);

        QStringList shownGroups;
        QStringList shownTexts;
        // Must be queued before trigger(), which returns only after the modal bar has closed. The
        // lambda runs inside that modal loop, so the locals it captures by reference are still
        // alive.
        QTimer::singleShot(0, this, [&] {
            auto *bar = qobject_cast<ZCommandBar *>(QApplication::activeModalWidget());
            QVERIFY(bar);
            QCOMPARE(bar->parentWidget(), &w);
            auto *view = bar->findChild<QTreeView *>();
            // Column 0 holds the action text and column 1 its group. The rows are read before
            // anything is typed, since typing filters the list.
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                shownTexts << view->model()->index(row, 0).data().toString();
                shownGroups << view->model()->index(row, 1).data().toString();
            }
            // "do" narrows the list to the Do It action, and Return triggers it and closes the
            // bar.
            QTest::keyClicks(bar->findChild<QLineEdit *>(), QStringLiteral("do"));
            QTest::keyClick(bar->findChild<QLineEdit *>(), Qt::Key_Return);
        });
        ac->action(QStringLiteral("open_zcommand_bar"))->trigger();
        QCOMPARE(doIt.count(), 1);
        // submenu groups first, named after the submenu action; the collection's own group last
        QCOMPARE(shownGroups.mid(0, 2), (QStringList{QStringLiteral("Colours"), QStringLiteral("Colours")}));
        QCOMPARE(shownTexts.mid(0, 2), (QStringList{QStringLiteral("Red"), QStringLiteral("Blue")}));
        QVERIFY(!shownTexts.contains(QStringLiteral("Colours")));
        // a submenu without entries is an ordinary action
        QVERIFY(shownTexts.contains(QStringLiteral("Empty Menu")));
        QVERIFY(shownTexts.contains(QStringLiteral("Do It")));
        // The last group carries the display name given to setComponentName, not the component
        // name tstwin.
        QCOMPARE(shownGroups.last(), QStringLiteral("Test Window"));
    }
};

ZVELM_TEST_MAIN(VelmWindowTest)
#include "tst_zvelmwindow.moc"
