// Layout persistence, auto-save timing, closing, naming and captions of main windows.
#include "zvelmtest.h"

#include <zaboutdata.h>
#include <zconfiggroup.h>
#include <zlocalizedstring.h>
#include <zmainwindow.h>
#include <zsharedconfig.h>
#include <ztoolbar.h>

#include <QDockWidget>
#include <QElapsedTimer>
#include <QIcon>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>

namespace
{
// Builds "<dir>/<application name>rc". setConfiguration() uses it for the user's and the
// system-wide file alike, so the name has to match the one the shared configuration reads, or the
// tests' entries would go unseen.
QString configPath(const QString &dir)
{
    return dir + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("rc");
}

// Replaces the user's and the system-wide application configuration and
// makes the shared configuration read them again.
void setConfiguration(const QByteArray &user, const QByteArray &system = QByteArray())
{
    const QString userFile = configPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    const QString systemFile = configPath(ZVelmTest::sandboxRoot() + QStringLiteral("/etc/xdg"));
    QFile::remove(userFile);
    QFile::remove(systemFile);
    // Empty content leaves the file absent instead of creating an empty one, so passing no
    // arguments gives a start without stored settings.
    if (!user.isEmpty()) {
        QVERIFY(ZVelmTest::writeFile(userFile, user));
    }
    if (!system.isEmpty()) {
        QVERIFY(ZVelmTest::writeFile(systemFile, system));
    }
    ZSharedConfig::Ptr config = ZSharedConfig::openConfig();
    // Marked clean first, so that entries left over from the previous test no longer count as
    // unsaved changes when the files are read again.
    config->markAsClean();
    config->reparseConfiguration();
    ZSharedConfig::Ptr state = ZSharedConfig::openStateConfig();
    // The state configuration is a separate file and is emptied too. stateConfigGroup() later
    // checks that this file exists, which proves a write only because it was removed here.
    QFile::remove(state->filePath());
    state->markAsClean();
    state->reparseConfiguration();
}

// Opens a group of the same shared configuration the windows save into, so a test sees a window's
// writes, and can delete or change entries, without going through the file.
ZConfigGroup group(const char *name)
{
    return ZConfigGroup(ZSharedConfig::openConfig(), name);
}

// Matches by prefix because sizeSavedAfterResize() looks for keys that begin with "Width" without
// relying on the rest of their names.
bool hasKeyStartingWith(const ZConfigGroup &cg, const QString &prefix)
{
    const QStringList keys = cg.keyList();
    return std::any_of(keys.begin(), keys.end(), [&prefix](const QString &key) { return key.startsWith(prefix); });
}

// Compiles a .po fixture into <sandbox>/locale/de/LC_MESSAGES/<domain>.mo.
bool compileCatalog(const QString &po, const QByteArray &domain)
{
    const QString dir = ZVelmTest::sandboxRoot() + QStringLiteral("/locale/de/LC_MESSAGES");
    QDir().mkpath(dir);
    // Without msgfmt in the search path no catalog can be built. The caller wraps this function in
    // QVERIFY, so a missing tool fails that test and doesn't skip it.
    const QString msgfmt = QStandardPaths::findExecutable(QStringLiteral("msgfmt"));
    if (msgfmt.isEmpty()) {
        return false;
    }
    // Blocks until msgfmt has finished. A tool that can't be started or crashes gives a negative
    // result, so the test for non-zero covers those cases as well as a rejected .po file.
    const int rc = QProcess::execute(msgfmt,
        {QStringLiteral("-o"), dir + QLatin1Char('/') + QString::fromLatin1(domain) + QStringLiteral(".mo"), po});
    if (rc != 0) {
        return false;
    }
    // Registers the directory above the language, not the one holding the .mo file;
    // "de/LC_MESSAGES" is the part a lookup adds for the language in use.
    ZLocalizedString::addDomainLocaleDir(domain, ZVelmTest::sandboxRoot() + QStringLiteral("/locale"));
    return true;
}

// Answers the close query from a flag and counts how often it was asked, so one window can first
// refuse to close and later agree.
class RefusingWindow : public ZMainWindow
{
public:
    bool allowClose = false;
    int asked = 0;

protected:
    bool queryClose() override
    {
        ++asked;
        return allowClose;
    }
};

// A shown window with a toolbar and a dock, auto-saving into "MainWindow".
struct AutoSavingWindow
{
    AutoSavingWindow()
    {
        // Created on the heap because closing a main window deletes it; a window on the stack
        // would then be destroyed twice.
        window = new ZMainWindow;
        toolBar = window->toolBar();
        dock = new QDockWidget(QStringLiteral("Dock"), window);
        // QMainWindow::saveState() identifies docks by object name, so the dock needs one to be
        // part of the saved layout.
        dock->setObjectName(QStringLiteral("dock"));
        window->addDockWidget(Qt::LeftDockWidgetArea, dock);
        // Switched on after the toolbar and dock exist, so both belong to the window when its
        // settings are first applied.
        window->setAutoSaveSettings();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // showing moves and resizes things; let that settle and save
        QTRY_VERIFY(!window->settingsDirty());
    }
    // If the window was closed and already deleted, the pointer is null and the delete does
    // nothing.
    ~AutoSavingWindow() { delete window; }
    QPointer<ZMainWindow> window;
    // The toolbar and dock are children of the window and die with it. These plain pointers must
    // not be used once the window has been closed and deleted.
    ZToolBar *toolBar;
    QDockWidget *dock;
};
} // namespace

class ZMainWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row. The toolbar lock is
    // shared by the whole process, so a row that locked the bars would otherwise affect the next
    // one.
    void init()
    {
        setConfiguration(QByteArray());
        ZToolBar::setToolBarsLocked(false);
    }
    // A window left behind would also influence later tests, for example the numbers given to
    // object names. Since deletion on close is deferred, tests that close a window wait until its
    // pointer is null before they return.
    void cleanup()
    {
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
        QVERIFY(ZMainWindow::memberList().isEmpty());
    }

    // A later change must restart the delay. With a delay of 500 ms, a change at 0 ms and another
    // at 200 ms have to be saved at about 700 ms, not at 500 ms.
    void compressedSaveAfterLastChange()
    {
        AutoSavingWindow w;
        // Sent by hand, not caused by really moving the toolbar, so that one change arrives at a
        // known moment.
        QMoveEvent move(QPoint(1, 1), QPoint(0, 0));
        QCoreApplication::sendEvent(w.toolBar, &move);
        QElapsedTimer sinceFirst;
        sinceFirst.start();
        QVERIFY(w.window->settingsDirty());
        QTest::qWait(200);
        // (a loaded machine may have slept far longer; then nothing can be said)
        if (sinceFirst.elapsed() < 450) {
            QVERIFY(w.window->settingsDirty());
        }
        QResizeEvent resize(QSize(20, 20), QSize(10, 10));
        QCoreApplication::sendEvent(w.dock, &resize);
        QElapsedTimer sinceSecond;
        sinceSecond.start();
        QVERIFY(w.window->settingsDirty());
        // The dirty mark going away is the sign that the save has happened. The generous timeout
        // only guards against a hang; the lower bound below is what checks the timing.
        QTRY_VERIFY_WITH_TIMEOUT(!w.window->settingsDirty(), 5000);
        // one save, timed from the second change (one timed from the first would come
        // 300 ms after it); coarse timers may fire a little early
        QVERIFY2(sinceSecond.elapsed() >= 450, qPrintable(QString::number(sinceSecond.elapsed())));
    }

    // setSettingsDirty() saves before it returns, unlike the move and resize events above, which
    // go through the delay.
    void immediateSave()
    {
        AutoSavingWindow w;
        ZConfigGroup cg = group("MainWindow");
        // Removed so that its return can only come from a new save. Several tests below use the
        // same trick.
        cg.deleteEntry("State");
        w.window->setSettingsDirty();
        QVERIFY(!w.window->settingsDirty());
        QVERIFY(cg.hasKey("State"));

        // dock moves report at once too
        cg.deleteEntry("State");
        Q_EMIT w.dock->topLevelChanged(true);
        QVERIFY(cg.hasKey("State"));
    }

    // With no auto-save group the window only remembers that something changed. It stays dirty and
    // writes nothing, as the group would not exist in the empty configuration from init().
    void dirtyWithoutAutoSave()
    {
        ZMainWindow window;
        window.setSettingsDirty();
        QVERIFY(window.settingsDirty());
        QVERIFY(!group("MainWindow").exists());
        QVERIFY(!window.autoSaveSettings());
        QVERIFY(window.autoSaveGroup().isEmpty());
        QVERIFY(!window.autoSaveConfigGroup().isValid());
    }

    void autoSaveAccessors()
    {
        ZMainWindow window;
        window.setAutoSaveSettings(QStringLiteral("Editor Window"));
        QVERIFY(window.autoSaveSettings());
        QCOMPARE(window.autoSaveGroup(), QStringLiteral("Editor Window"));
        QCOMPARE(window.autoSaveConfigGroup().name(), QStringLiteral("Editor Window"));
        QCOMPARE(window.property("autoSaveGroup").toString(), QStringLiteral("Editor Window"));
        window.resetAutoSaveSettings();
        QVERIFY(!window.autoSaveSettings());
        QVERIFY(window.autoSaveGroup().isEmpty());
        // After the reset there is nowhere to save to, so the mark has to stay set instead of
        // being cleared by an immediate save.
        window.setSettingsDirty();
        QVERIFY(window.settingsDirty());
    }

    void resetStopsPendingSave()
    {
        AutoSavingWindow w;
        QMoveEvent move(QPoint(1, 1), QPoint(0, 0));
        QCoreApplication::sendEvent(w.toolBar, &move);
        w.window->resetAutoSaveSettings();
        // Longer than the 500 ms delay. A timer that survived the reset would have fired by now
        // and cleared the dirty mark.
        QTest::qWait(700);
        QVERIFY(w.window->settingsDirty());
    }

    void barVisibilitySaved_data()
    {
        QTest::addColumn<bool>("menuBar");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QString>("stored");
        // Makes "Disabled" the system-wide default of both bars, so a shown bar differs from the
        // default and has to be stored explicitly.
        const QByteArray statusDefault = "[MainWindow]\nStatusBar=Disabled\nMenuBar=Disabled\n";
        for (bool menuBar : {false, true}) {
            const char *bar = menuBar ? "menu bar" : "status bar";
            QTest::addRow("%s hidden", bar) << menuBar << true << QByteArray() << "Disabled";
            // A shown bar is the built-in default, so its entry is removed. The empty string is
            // the fallback that readEntry() returns for an absent key.
            QTest::addRow("%s shown", bar) << menuBar << false << QByteArray() << "";
            // Merely removing the user's entry would let the system's "Disabled" through and hide
            // the bar at the next start, so "Enabled" must be written.
            QTest::addRow("%s shown, system default", bar) << menuBar << false << statusDefault << "Enabled";
            QTest::addRow("%s hidden, system default", bar) << menuBar << true << statusDefault << "Disabled";
        }
    }
    void barVisibilitySaved()
    {
        QFETCH(bool, menuBar);
        QFETCH(bool, hidden);
        QFETCH(QByteArray, system);
        QFETCH(QString, stored);
        // "Somewhere" is a value no save produces. It shows whether an entry was rewritten,
        // removed or left alone.
        setConfiguration("[MainWindow]\nStatusBar=Somewhere\nMenuBar=Somewhere\n", system);
        ZMainWindow window;
        // menuBar() and statusBar() create their bar on first use. Only one is called here, so the
        // window has no bar of the other kind.
        QWidget *bar = menuBar ? static_cast<QWidget *>(window.menuBar()) : window.statusBar();
        bar->setHidden(hidden);
        ZConfigGroup cg = group("MainWindow");
        window.saveMainWindowSettings(cg);
        const char *key = menuBar ? "MenuBar" : "StatusBar";
        QCOMPARE(cg.readEntry(key, QString()), stored);
        // the other bar does not exist, so its entry is left alone
        QCOMPARE(cg.readEntry(menuBar ? "StatusBar" : "MenuBar", QString()), QStringLiteral("Somewhere"));
    }

    void barVisibilityApplied_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("Disabled") << QByteArray("Disabled") << true;
        QTest::newRow("Enabled") << QByteArray("Enabled") << false;
        // The comparison is exact: only the spelling "Disabled" hides a bar, and other values
        // count as shown.
        QTest::newRow("lower case is not Disabled") << QByteArray("disabled") << false;
        QTest::newRow("absent") << QByteArray() << false;
    }
    void barVisibilityApplied()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, hidden);
        QByteArray config = "[Bars]\n";
        if (!entry.isEmpty()) {
            config += "StatusBar=" + entry + "\nMenuBar=" + entry + "\n";
        }
        setConfiguration(config);
        ZMainWindow window;
        // Both bars start in the opposite state, so the test passes only if applying the settings
        // changes them, even in the row without entries.
        window.statusBar()->setHidden(!hidden);
        window.menuBar()->setHidden(!hidden);
        window.applyMainWindowSettings(group("Bars"));
        QCOMPARE(window.statusBar()->isHidden(), hidden);
        QCOMPARE(window.menuBar()->isHidden(), hidden);
    }

    void toolBarsMovableApplied_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("locked");
        // For toolbars a missing entry means locked, while a missing entry for a bar's visibility
        // means shown.
        QTest::newRow("absent locks") << QByteArray() << true;
        QTest::newRow("Disabled") << QByteArray("Disabled") << true;
        QTest::newRow("Enabled") << QByteArray("Enabled") << false;
        QTest::newRow("anything else unlocks") << QByteArray("yes") << false;
    }
    void toolBarsMovableApplied()
    {
        QFETCH(QByteArray, entry);
        QFETCH(bool, locked);
        // The unrelated entry keeps the group in existence in the row that has no
        // "ToolBarsMovable" entry.
        QByteArray config = "[MainWindow]\nStatusBar=Enabled\n";
        if (!entry.isEmpty()) {
            config += "ToolBarsMovable=" + entry + "\n";
        }
        setConfiguration(config);
        // Starts from the opposite lock, so the expected value has to come from the configuration.
        ZToolBar::setToolBarsLocked(!locked);
        ZMainWindow window;
        // Turning auto-saving on also applies the stored group, which is why no separate call to
        // applyMainWindowSettings() is needed before the check.
        window.setAutoSaveSettings();
        QCOMPARE(ZToolBar::toolBarsLocked(), locked);
        window.resetAutoSaveSettings();
    }

    void toolBarsMovableSaved_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QByteArray>("system");
        QTest::addColumn<QString>("stored");
        QTest::newRow("locked") << true << QByteArray() << "Disabled";
        // a missing entry would lock them again at the next start
        QTest::newRow("unlocked") << false << QByteArray() << "Enabled";
        QTest::newRow("locked, system default")
            << true << QByteArray("[MainWindow]\nToolBarsMovable=Enabled\n") << "Disabled";
        QTest::newRow("unlocked, system default")
            << false << QByteArray("[MainWindow]\nToolBarsMovable=Disabled\n") << "Enabled";
    }
    // Both values are written out, whatever the system default is. This window has no auto-save
    // group, and the lock is stored in the group it's given; the next test covers a window that
    // has one.
    void toolBarsMovableSaved()
    {
        QFETCH(bool, locked);
        QFETCH(QByteArray, system);
        QFETCH(QString, stored);
        setConfiguration(QByteArray(), system);
        ZMainWindow window;
        ZToolBar::setToolBarsLocked(locked);
        ZConfigGroup cg = group("MainWindow");
        window.saveMainWindowSettings(cg);
        QCOMPARE(cg.readEntry("ToolBarsMovable", QString()), stored);

        // and the saved entry brings the same lock back
        ZToolBar::setToolBarsLocked(!locked);
        window.applyMainWindowSettings(cg);
        QCOMPARE(ZToolBar::toolBarsLocked(), locked);
    }

    // The lock belongs to the whole process, so a window with an auto-save group neither reads nor
    // writes it through other groups. The layout itself is still saved there, as the "State" entry
    // shows.
    void toolBarsMovableOnlyInAutoSaveGroup()
    {
        setConfiguration("[Other]\nToolBarsMovable=Disabled\n");
        ZMainWindow window;
        window.setAutoSaveSettings();
        // setAutoSaveSettings() has just locked the toolbars because "MainWindow" has no entry.
        // They are unlocked here so that reading "Disabled" from the other group would show.
        ZToolBar::setToolBarsLocked(false);
        window.applyMainWindowSettings(group("Other"));
        QVERIFY(!ZToolBar::toolBarsLocked());

        ZConfigGroup other = group("Saved Elsewhere");
        window.saveMainWindowSettings(other);
        QVERIFY(!other.hasKey("ToolBarsMovable"));
        QVERIFY(other.hasKey("State"));
        window.resetAutoSaveSettings();
    }

    void toolBarGroups()
    {
        ZMainWindow window;
        window.toolBar();
        // Has no object name, so its settings group is named after its place in the list: second
        // of three gives "Toolbar2". Named toolbars use "Toolbar " and their name.
        ZToolBar *unnamed = new ZToolBar(&window, false, false);
        ZToolBar *extra = window.toolBar(QStringLiteral("extra"));
        // a toolbar inside another widget is not the window's own
        QWidget *central = new QWidget(&window);
        window.setCentralWidget(central);
        new ZToolBar(QStringLiteral("nested"), central, false);
        QCOMPARE(window.toolBars(), (QList<ZToolBar *>{window.toolBar(), unnamed, extra}));

        window.toolBar()->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The sizes differ from bar to bar, so a value stored in the wrong group would be noticed.
        unnamed->setIconDimensions(40);
        extra->setIconDimensions(48);
        ZConfigGroup cg = group("MainWindow");
        window.saveMainWindowSettings(cg);
        QStringList groups = cg.groupList();
        // Sorting makes the check independent of the order in which the groups are listed. A space
        // sorts before "2", which puts "Toolbar2" last.
        groups.sort();
        QCOMPARE(groups,
            (QStringList{
                QStringLiteral("Toolbar extra"), QStringLiteral("Toolbar mainToolBar"), QStringLiteral("Toolbar2")}));
        QCOMPARE(ZConfigGroup(&cg, "Toolbar2").readEntry("IconSize", 0), 40);
        QCOMPARE(ZConfigGroup(&cg, "Toolbar extra").readEntry("IconSize", 0), 48);

        // applying reads the same groups back
        ZConfigGroup(&cg, "Toolbar2").writeEntry("IconSize", 64);
        window.applyMainWindowSettings(cg);
        QCOMPARE(unnamed->iconSize(), QSize(64, 64));
        QCOMPARE(extra->iconSize(), QSize(48, 48));
    }

    void toolBarLookup()
    {
        ZMainWindow window;
        ZToolBar *main = window.toolBar();
        QCOMPARE(main->objectName(), QStringLiteral("mainToolBar"));
        QCOMPARE(window.toolBar(), main);
        QCOMPARE(window.toolBar(QStringLiteral("mainToolBar")), main);
        QCOMPARE(main->mainWindow(), &window);
        QCOMPARE(window.toolBars().size(), 1);

        // Asking hasMenuBar() must not create the bar, while menuBar() does create it.
        QVERIFY(!window.hasMenuBar());
        window.menuBar();
        QVERIFY(window.hasMenuBar());
        QVERIFY(window.property("hasMenuBar").toBool());
    }

    // A stored size is applied to a window once only. Applying the same group again must not undo
    // the size the window has been given since.
    void sizeAppliedOnce()
    {
        {
            ZMainWindow first;
            first.resize(520, 410);
            // Forces the native window to be created, so windowHandle() isn't null although the
            // window is never shown.
            first.winId();
            first.windowHandle()->resize(520, 410);
            ZConfigGroup cg = group("MainWindow");
            first.saveMainWindowSettings(cg);
        }
        ZMainWindow window;
        window.resize(200, 150);
        window.applyMainWindowSettings(group("MainWindow"));
        QCOMPARE(window.size(), QSize(520, 410));
        window.resize(300, 250);
        window.applyMainWindowSettings(group("MainWindow"));
        QCOMPARE(window.size(), QSize(300, 250));
    }

    // A closed window leaves its position for one successor. The first window to turn auto-saving
    // on takes 140,90 and stores the marker as false; the next one finds it taken and stays where
    // it is.
    void positionIsOfferedOnce_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::newRow("allowed") << true;
        QTest::newRow("refused in General") << false;
    }
    void positionIsOfferedOnce()
    {
        QFETCH(bool, allowed);
        if (!allowed) {
            setConfiguration("[General]\nAllowVeskoAppsToRememberWindowPositions=false\n");
        }
        const QString marker = QStringLiteral("RestorePositionForNextInstance");
        {
            QPointer<ZMainWindow> first = new ZMainWindow;
            first->setAutoSaveSettings();
            first->show();
            QVERIFY(QTest::qWaitForWindowExposed(first));
            first->windowHandle()->setPosition(140, 90);
            QVERIFY(first->close());
            // Deletion is deferred after a close, so the first window has to be gone before the
            // second one is created.
            QTRY_VERIFY(!first);
        }
        ZConfigGroup cg = group("MainWindow");
        QVERIFY(!cg.hasKey(marker));
        QVERIFY(cg.exists());

        ZMainWindow second;
        second.winId();
        // Differs from the saved 140,90, so a restored position can be told from one that was left
        // alone.
        second.windowHandle()->setPosition(7, 9);
        second.setAutoSaveSettings();
        if (allowed) {
            QCOMPARE(second.windowHandle()->position(), QPoint(140, 90));
            // The fallback is true, so only an entry really stored as false passes.
            QCOMPARE(cg.readEntry(marker, true), false);
        } else {
            QCOMPARE(second.windowHandle()->position(), QPoint(7, 9));
            QVERIFY(!cg.hasKey(marker));
        }

        // meanwhile further windows keep the position the platform gives them
        ZMainWindow third;
        third.winId();
        third.windowHandle()->setPosition(11, 13);
        third.setAutoSaveSettings();
        QCOMPARE(third.windowHandle()->position(), QPoint(11, 13));
        second.resetAutoSaveSettings();
        third.resetAutoSaveSettings();
    }

    // Closes the window while the delayed save is still waiting, so the entry can only be there if
    // closing saves without waiting for the timer.
    void closeSavesPendingChanges()
    {
        AutoSavingWindow w;
        ZConfigGroup cg = group("MainWindow");
        cg.deleteEntry("State");
        QMoveEvent move(QPoint(1, 1), QPoint(0, 0));
        QCoreApplication::sendEvent(w.toolBar, &move);
        QVERIFY(w.window->close());
        // deleted on close, with the change saved on the way
        QTRY_VERIFY(!w.window);
        QVERIFY(cg.hasKey("State"));
        QVERIFY(!cg.hasKey("RestorePositionForNextInstance"));
    }

    // A refused close must leave the window as it was: visible, with auto-saving on, and still
    // able to write its layout.
    void refusedCloseKeepsAutoSaving()
    {
        QPointer<RefusingWindow> window = new RefusingWindow;
        window->setAutoSaveSettings();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(!window->close());
        QCOMPARE(window->asked, 1);
        QVERIFY(window->isVisible());
        QVERIFY(window->autoSaveSettings());
        ZConfigGroup cg = group("MainWindow");
        cg.deleteEntry("State");
        window->setSettingsDirty();
        QVERIFY(cg.hasKey("State"));

        // The window has to be able to close in the end, otherwise cleanup() would find it still
        // open.
        window->allowClose = true;
        QVERIFY(window->close());
        QTRY_VERIFY(!window);
    }

    // With a state group set, the layout lives in the state configuration while the bars'
    // visibility stays in the ordinary group. An old "State" entry is moved across when the
    // settings are first applied.
    void stateConfigGroup()
    {
        QByteArray oldState;
        {
            ZMainWindow old;
            // Taken from a window without bars or docks, so the layout saved after adding a
            // toolbar is sure to differ from it.
            oldState = old.saveState().toBase64();
        }
        setConfiguration("[MainWindow]\nState=" + oldState + "\nStatusBar=Disabled\n");
        ZMainWindow window;
        // Must come before setAutoSaveSettings(), because that call applies the stored settings
        // and moves the old entry.
        window.setStateConfigGroup(QStringLiteral("Window State"));
        QCOMPARE(window.stateConfigGroup().name(), QStringLiteral("Window State"));
        // The status bar must exist before the settings are applied, or there would be nothing for
        // "Disabled" to hide.
        window.statusBar();
        window.setAutoSaveSettings();
        // an old layout moves over to the state configuration
        ZConfigGroup cg = group("MainWindow");
        QVERIFY(!cg.hasKey("State"));
        QVERIFY(window.statusBar()->isHidden());
        ZConfigGroup state = window.stateConfigGroup();
        QCOMPARE(state.readEntry("State", QByteArray()), oldState);

        // Changes the layout, so the next save must replace the migrated state with a different
        // one.
        window.toolBar();
        window.setSettingsDirty();
        QVERIFY(!cg.hasKey("State"));
        QVERIFY(state.readEntry("State", QByteArray()) != oldState);
        QCOMPARE(cg.readEntry("StatusBar", QString()), QStringLiteral("Disabled"));
        QVERIFY(QFile::exists(ZSharedConfig::openStateConfig()->filePath()));
        window.resetAutoSaveSettings();
    }

    void corruptStateIsIgnored()
    {
        setConfiguration("[MainWindow]\nState=bm90IGEgd2luZG93IHN0YXRl\n");
        ZMainWindow window;
        ZToolBar *toolBar = window.toolBar();
        // Moved away from the default top area, so a failed restore that reset the layout would be
        // noticed.
        window.addToolBar(Qt::LeftToolBarArea, toolBar);
        // Has to be registered before the call that warns. Qt Test also fails the test if the
        // expected message never comes, so this checks the warning as well.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unreadable window state")));
        window.applyMainWindowSettings(group("MainWindow"));
        QCOMPARE(window.toolBarArea(toolBar), Qt::LeftToolBarArea);
        QVERIFY(!window.settingsDirty());
    }

    void objectNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("expected");
        // A window without a name gets the base "MainWindow#" and counts from 1.
        QTest::newRow("unnamed") << QStringList{QString(), QString(), QString()}
                                 << QStringList{QStringLiteral("MainWindow#1"), QStringLiteral("MainWindow#2"),
                                        QStringLiteral("MainWindow#3")};
        // A plain name that is taken gets a number directly after it, starting at 2, because the
        // first holder counts as number one.
        QTest::newRow("plain") << QStringList{QStringLiteral("editor"), QStringLiteral("editor"),
            QStringLiteral("editor")}
                               << QStringList{
                                      QStringLiteral("editor"), QStringLiteral("editor2"), QStringLiteral("editor3")};
        QTest::newRow("ends in hash") << QStringList{QStringLiteral("tab#"), QStringLiteral("tab#")}
                                      << QStringList{QStringLiteral("tab#1"), QStringLiteral("tab#2")};
        QTest::newRow("hash number, free")
            << QStringList{QStringLiteral("view#7")} << QStringList{QStringLiteral("view#7")};
        // On a clash the digits after the hash are dropped and the lowest free number is taken.
        // For the second "view#7", 1 is already in use, so it becomes "view#2".
        QTest::newRow("hash number, clash")
            << QStringList{QStringLiteral("view#7"), QStringLiteral("view#1"), QStringLiteral("view#7")}
            << QStringList{QStringLiteral("view#7"), QStringLiteral("view#1"), QStringLiteral("view#2")};
        // The whole run of digits is dropped, so "view#12" becomes "view#1" and not "view#11".
        QTest::newRow("hash, several digits") << QStringList{QStringLiteral("view#12"), QStringLiteral("view#12")}
                                              << QStringList{QStringLiteral("view#12"), QStringLiteral("view#1")};
        // Digits of other scripts count as digits too, but the new number is written with ASCII
        // ones.
        QTest::newRow("unicode digits") << QStringList{QStringLiteral("view#\u0663"), QStringLiteral("view#\u0663")}
                                        << QStringList{QStringLiteral("view#\u0663"), QStringLiteral("view#1")};
        // With nothing before the hash the name is treated as a plain one, so "2" is appended to
        // "#5".
        QTest::newRow("nothing before hash") << QStringList{QStringLiteral("#5"), QStringLiteral("#5")}
                                             << QStringList{QStringLiteral("#5"), QStringLiteral("#52")};
        QTest::newRow("letters after hash") << QStringList{QStringLiteral("a#b"), QStringLiteral("a#b")}
                                            << QStringList{QStringLiteral("a#b"), QStringLiteral("a#b2")};
    }
    void objectNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, expected);
        // Keeps the earlier windows alive, as a name is taken only while its window exists.
        std::vector<std::unique_ptr<ZMainWindow>> windows;
        QStringList result;
        for (const QString &name : qAsConst(names)) {
            windows.emplace_back(new ZMainWindow);
            windows.back()->setObjectName(name);
            // Polishing is the step that makes the name unique and sets the window role; it does
            // so here without showing the window.
            windows.back()->ensurePolished();
            result.append(windows.back()->objectName());
        }
        QCOMPARE(result, expected);
        QCOMPARE(windows.back()->windowRole(), expected.last());
    }

    void objectPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        const QString app = QStringLiteral("/") + QCoreApplication::applicationName() + QStringLiteral("/");
        // The unnamed window becomes "MainWindow#1" first, and the hash is then replaced by an
        // underscore.
        QTest::newRow("unnamed") << QString() << app + QStringLiteral("MainWindow_1");
        QTest::newRow("slash") << QStringLiteral("a/b") << app + QStringLiteral("a_b");
        // Each character outside the ASCII letters, digits and underscore is replaced by one
        // underscore: two for the "üß" pair and one for the space.
        QTest::newRow("space and umlaut") << QStringLiteral("Grüße dir") << app + QStringLiteral("Gr__e_dir");
        QTest::newRow("plain") << QStringLiteral("editor_2") << app + QStringLiteral("editor_2");
    }
    void objectPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        ZMainWindow window;
        window.setObjectName(name);
        // The path is derived from the final object name, so it stays empty until polishing has
        // settled that name.
        QVERIFY(window.dbusName().isEmpty());
        window.ensurePolished();
        QCOMPARE(window.dbusName(), path);
    }

    void captions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("title");
        QTest::newRow("modified") << "Doc" << true << "Doc [*]";
        // The title keeps Qt's "[*]" placeholder either way. Whether a marker is displayed depends
        // on isWindowModified().
        QTest::newRow("unmodified") << "Doc" << false << "Doc [*]";
        QTest::newRow("own placeholder") << "[*]Doc - Editor" << true << "[*]Doc - Editor";
        // An empty caption gets no placeholder, even for a modified window.
        QTest::newRow("empty") << "" << true << "";
    }
    void captions()
    {
        QFETCH(QString, caption);
        QFETCH(bool, modified);
        QFETCH(QString, title);
        ZMainWindow window;
        window.setCaption(caption, modified);
        QCOMPARE(window.windowTitle(), title);
        QCOMPARE(window.isWindowModified(), modified);
    }

    void plainCaptions()
    {
        ZMainWindow window;
        window.setCaption(QStringLiteral("Doc [*]"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Doc [*]"));
        // Unlike setCaption(), this sets the title as given and adds no placeholder.
        window.setPlainCaption(QStringLiteral("Plain"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Plain"));
    }

    void memberList()
    {
        auto *first = new ZMainWindow;
        auto *second = new ZMainWindow;
        // The list follows the order of creation, and a window leaves it when it's destroyed.
        QCOMPARE(ZMainWindow::memberList(), (QList<ZMainWindow *>{first, second}));
        delete first;
        QCOMPARE(ZMainWindow::memberList(), (QList<ZMainWindow *>{second}));
        delete second;
    }

    void constructionSetsProcessDefaults()
    {
        const QString oldFallback = QIcon::fallbackThemeName();
        // The constructor fills in its own fallback theme only when none is set, so an earlier one
        // has to be cleared first.
        QIcon::setFallbackThemeName(QString());
        ZMainWindow window;
        QVERIFY(!qApp->isFallbackSessionManagementEnabled());
        QCOMPARE(QIcon::fallbackThemeName(), QStringLiteral("meadow"));
        // an application's own fallback is kept
        QIcon::setFallbackThemeName(QStringLiteral("custom"));
        ZMainWindow second;
        QCOMPARE(QIcon::fallbackThemeName(), QStringLiteral("custom"));
        // The fallback theme belongs to the process, so the value from before the test is put back
        // for the tests that follow.
        QIcon::setFallbackThemeName(oldFallback);
    }

    void translatorCredits()
    {
        QVERIFY(compileCatalog(QStringLiteral(ZVELM_TEST_DATA_DIR "/windowtest-de.po"), "windowtest"));
        // The domain, the language and the application data are process-wide. The old values are
        // kept here and restored at the end.
        const QByteArray oldDomain = ZLocalizedString::applicationDomain();
        ZLocalizedString::setApplicationDomain("windowtest");
        qputenv("LANGUAGE", "de");
        const ZAboutData oldData = ZAboutData::applicationData();
        ZAboutData::setApplicationData(
            ZAboutData(QStringLiteral("windowtest"), QStringLiteral("Window Test"), QStringLiteral("1.0")));
        {
            // Constructing a window is enough to fill in the translators from the catalog; it
            // needn't be shown and may be gone before they are read.
            ZMainWindow window;
        }
        const QList<ZAboutPerson> translators = ZAboutData::applicationData().translators();
        QCOMPARE(translators.size(), 2);
        QCOMPARE(translators.at(0).name(), QStringLiteral("Anna Beispiel"));
        QCOMPARE(translators.at(1).emailAddress(), QStringLiteral("joerg@example.org"));

        // credits the application set itself stay
        ZAboutData own(QStringLiteral("windowtest"), QStringLiteral("Window Test"), QStringLiteral("1.0"));
        own.setTranslator(QStringLiteral("Carla Eigen"), QStringLiteral("carla@example.org"));
        ZAboutData::setApplicationData(own);
        {
            ZMainWindow window;
        }
        // A count of one shows that the catalog's two translators were not added to the
        // application's own credit.
        QCOMPARE(ZAboutData::applicationData().translators().size(), 1);
        QCOMPARE(ZAboutData::applicationData().translators().at(0).name(), QStringLiteral("Carla Eigen"));

        qunsetenv("LANGUAGE");
        ZLocalizedString::setApplicationDomain(oldDomain);
        ZAboutData::setApplicationData(oldData);
    }

    void sizeSavedAfterResize_data()
    {
        QTest::addColumn<bool>("saveWindowSize");
        QTest::newRow("saving size") << true;
        QTest::newRow("not saving size") << false;
    }
    void sizeSavedAfterResize()
    {
        QFETCH(bool, saveWindowSize);
        QPointer<ZMainWindow> window = new ZMainWindow;
        window->setAutoSaveSettings(QStringLiteral("MainWindow"), saveWindowSize);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Longer than the 500 ms delay, so a save caused by showing the window is over before its
        // entries are removed below.
        QTest::qWait(600);
        ZConfigGroup cg = group("MainWindow");
        for (const QString &key : cg.keyList()) {
            if (key.startsWith(QLatin1String("Width")) || key.startsWith(QLatin1String("Height"))) {
                cg.deleteEntry(key);
            }
        }
        window->resize(432, 321);
        if (saveWindowSize) {
            QTRY_VERIFY(hasKeyStartingWith(cg, QStringLiteral("Width")));
        } else {
            // Waits past the save delay; checking earlier would pass even if the size were about
            // to be written.
            QTest::qWait(700);
            QVERIFY(!hasKeyStartingWith(cg, QStringLiteral("Width")));
        }
        delete window;
    }

    void removedDockNoLongerReports()
    {
        AutoSavingWindow w;
        // With auto-saving off, a report from the dock leaves the dirty mark set, where it can be
        // checked, instead of saving and clearing it at once.
        w.window->resetAutoSaveSettings();
        w.window->applyMainWindowSettings(group("MainWindow"));
        QVERIFY(!w.window->settingsDirty());
        // Shows that the dock is being watched to begin with; without this the final check would
        // prove little.
        Q_EMIT w.dock->dockLocationChanged(Qt::RightDockWidgetArea);
        QVERIFY(w.window->settingsDirty());

        w.window->applyMainWindowSettings(group("MainWindow"));
        w.window->removeDockWidget(w.dock);
        // removeDockWidget() only takes the dock out of the layout and hides it. It stays a child
        // of the window until its parent is cleared.
        w.dock->setParent(nullptr);
        // Applying settings clears the dirty mark, so whatever the removal itself reported can't
        // disturb the check below.
        w.window->applyMainWindowSettings(group("MainWindow"));
        Q_EMIT w.dock->dockLocationChanged(Qt::RightDockWidgetArea);
        // Signals and events reach the window by different routes, so the removed dock is tried
        // with one of each.
        QResizeEvent resize(QSize(20, 20), QSize(10, 10));
        QCoreApplication::sendEvent(w.dock, &resize);
        QVERIFY(!w.window->settingsDirty());
        // Without a parent the dock is no longer deleted along with the window.
        delete w.dock;
    }

    // Deletion on close also holds for a plain window without auto-saving. It happens once the
    // event loop runs again, hence the wait for the pointer to become null.
    void closedWindowIsDeleted()
    {
        QPointer<ZMainWindow> window = new ZMainWindow;
        window->show();
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        window->close();
        QTRY_VERIFY(!window);
    }
};

ZVELM_TEST_MAIN(ZMainWindowTest)
#include "tst_zmainwindow.moc"
