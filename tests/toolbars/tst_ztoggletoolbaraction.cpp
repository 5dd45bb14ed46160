// The toolbar toggle action follows its toolbar's visibility in both directions.
#include "zvelmtest.h"

#include <zauthorized.h>
#include <zconfiggroup.h>
#include <zmainwindow.h>
#include <zsharedconfig.h>
#include <ztoggletoolbaraction.h>
#include <ztoolbar.h>

#include <QStandardPaths>

namespace
{
// Replaces the system-wide globals file with the given text; empty text leaves no such file, which
// lifts every restriction an earlier call set. The shared configuration is reparsed before the
// restrictions are reloaded, so the reload comes after the new contents have been read.
void setRestrictions(const QByteArray &globals)
{
    const QString path = ZVelmTest::sandboxRoot() + QStringLiteral("/etc/xdg/zvelmglobals");
    QFile::remove(path);
    if (!globals.isEmpty()) {
        QVERIFY(ZVelmTest::writeFile(path, globals));
    }
    ZSharedConfig::openConfig()->reparseConfiguration();
    ZAuthorized::reloadRestrictions();
}

// A shown window with one toolbar, auto-saving into a group of its own.
struct ShownWindow
{
    ShownWindow()
    {
        window = new ZMainWindow;
        toolBar = new ZToolBar(QStringLiteral("extra"), window, false);
        window->show();
        // applying last leaves the settings clean after the show's own changes
        ZConfigGroup cg(ZSharedConfig::openConfig(), "Toggle");
        cg.writeEntry("ToolBarsMovable", "Enabled");
        window->applyMainWindowSettings(cg);
    }
    // The toolbar is a child of the window and goes with it. A test may delete the toolbar first,
    // since a destroyed child takes itself off its parent's list.
    ~ShownWindow() { delete window; }
    ZMainWindow *window;
    ZToolBar *toolBar;
};
} // namespace

class ZToggleToolBarActionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and data row, once their locals are gone, so a window that a
    // test leaves behind is reported there.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void startsInStep()
    {
        ShownWindow w;
        ZToggleToolBarAction shownAction(w.toolBar, QStringLiteral("Extra"), nullptr);
        QVERIFY(shownAction.isCheckable());
        QVERIFY(shownAction.isChecked());
        QCOMPARE(shownAction.text(), QStringLiteral("Extra"));
        QCOMPARE(shownAction.toolBar(), w.toolBar);

        // The second action is built while the toolbar is hidden, which shows that the initial
        // check state is read from the toolbar and not assumed.
        w.toolBar->hide();
        ZToggleToolBarAction hiddenAction(w.toolBar, QStringLiteral("Extra"), nullptr);
        QVERIFY(!hiddenAction.isChecked());
    }

    void followsToolBar_data()
    {
        QTest::addColumn<int>("means");
        QTest::newRow("code") << 0;
        QTest::newRow("toggle-view action") << 1;
    }
    // Hides and shows the toolbar without touching the action, either directly or through the
    // toolbar's built-in action.
    void followsToolBar()
    {
        QFETCH(int, means);
        ShownWindow w;
        ZToggleToolBarAction action(w.toolBar, QStringLiteral("Extra"), nullptr);
        QSignalSpy toggled(&action, &QAction::toggled);
        if (means == 0) {
            w.toolBar->hide();
        } else {
            w.toolBar->toggleViewAction()->trigger();
        }
        QVERIFY(!action.isChecked());
        if (means == 0) {
            w.toolBar->show();
        } else {
            w.toolBar->toggleViewAction()->trigger();
        }
        QVERIFY(action.isChecked());
        // One signal for hiding and one for showing; a change reported twice would raise the
        // count.
        QCOMPARE(toggled.count(), 2);
    }

    void drivesToolBar()
    {
        ShownWindow w;
        ZToggleToolBarAction action(w.toolBar, QStringLiteral("Extra"), nullptr);
        // The settings must be clean here, or the later dirty check would pass without the action
        // having done anything.
        QVERIFY(!w.window->settingsDirty());

        action.setChecked(false);
        QVERIFY(w.toolBar->isHidden());
        QVERIFY(w.window->settingsDirty());

        action.setChecked(true);
        QVERIFY(!w.toolBar->isHidden());
    }

    void checkingVisibleToolBarChangesNothing()
    {
        ShownWindow w;
        ZToggleToolBarAction action(w.toolBar, QStringLiteral("Extra"), nullptr);
        action.setChecked(false);
        w.toolBar->show();
        QVERIFY(action.isChecked());
        // Hiding and showing the toolbar above may have dirtied the settings. Applying them again
        // gives a clean start, so the last check concerns the redundant setChecked() alone.
        w.window->applyMainWindowSettings(ZConfigGroup(ZSharedConfig::openConfig(), "Toggle"));
        QVERIFY(!w.window->settingsDirty());
        // already checked and shown: neither the toolbar nor the settings change
        action.setChecked(true);
        QVERIFY(!w.toolBar->isHidden());
        QVERIFY(!w.window->settingsDirty());
    }

    void windowNotShownYet()
    {
        ZMainWindow window;
        ZToolBar *toolBar = new ZToolBar(QStringLiteral("extra"), &window, false);
        ZToggleToolBarAction action(toolBar, QStringLiteral("Extra"), nullptr);
        // A child of a window that is not shown is not visible either, so the action starts
        // unchecked although nobody hid the toolbar.
        QVERIFY(!action.isChecked());
        window.show();
        QVERIFY(action.isChecked());
        window.hide();

        // unchecking before the window shows keeps the toolbar hidden
        action.setChecked(true);
        // QAction ignores setChecked() with the current state. Checking first makes this a real
        // change to unchecked, which has to hide the toolbar explicitly.
        action.setChecked(false);
        QVERIFY(toolBar->isHidden());
        window.show();
        QVERIFY(!toolBar->isVisible());
        QVERIFY(!action.isChecked());
    }

    void toolBarDestroyed()
    {
        ShownWindow w;
        ZToggleToolBarAction action(w.toolBar, QStringLiteral("Extra"), nullptr);
        // The action outlives its toolbar: it must report null from now on and keep working as a
        // plain checkable action.
        delete w.toolBar;
        QVERIFY(!action.toolBar());
        action.setChecked(false);
        QVERIFY(!action.isChecked());
        action.setChecked(true);
        QVERIFY(action.isChecked());
    }

    void withoutToolBar()
    {
        ZToggleToolBarAction action("extra", QStringLiteral("Extra"), nullptr);
        QVERIFY(!action.toolBar());
        QVERIFY(action.isEnabled());
        QVERIFY(action.isVisible());
        action.setChecked(true);
        QVERIFY(action.isChecked());
    }

    // Covers both constructors, with a toolbar and with a name alone. The restriction is set
    // before the actions are built and lifted at the end, because it would otherwise reach the
    // tests that follow.
    void restricted()
    {
        setRestrictions("[Action Restrictions]\noptions_show_toolbar=false\n");
        ShownWindow w;
        ZToggleToolBarAction bound(w.toolBar, QStringLiteral("Extra"), nullptr);
        ZToggleToolBarAction unbound("extra", QStringLiteral("Extra"), nullptr);
        QVERIFY(!bound.isEnabled());
        QVERIFY(!bound.isVisible());
        QVERIFY(!unbound.isEnabled());
        QVERIFY(!unbound.isVisible());
        setRestrictions(QByteArray());
    }

    void checkedStateText()
    {
        ShownWindow w;
        ZToggleToolBarAction action(w.toolBar, QStringLiteral("Show Extra"), nullptr);
        // The toolbar is shown, so the action is checked and takes the new text at once; hiding
        // the toolbar brings back the constructor's text.
        action.setCheckedState(QStringLiteral("Hide Extra"));
        QCOMPARE(action.text(), QStringLiteral("Hide Extra"));
        w.toolBar->hide();
        QCOMPARE(action.text(), QStringLiteral("Show Extra"));
    }
};

ZVELM_TEST_MAIN(ZToggleToolBarActionTest)
#include "tst_ztoggletoolbaraction.moc"
