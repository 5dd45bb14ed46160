// The components toolbars rely on: toggle actions, icon sizes and icon themes.
#include "zvelmtest.h"

#include <zconfiggroup.h>
#include <ziconloader.h>
#include <zicontheme.h>
#include <zsharedconfig.h>
#include <ztoggleaction.h>

#include <QIcon>
#include <QSignalSpy>

namespace
{
// Notes each slotToggled argument before handing it to the base class, so a test can compare the
// whole sequence of state changes and not just the final state.
class RecordingToggleAction : public ZToggleAction
{
public:
    using ZToggleAction::ZToggleAction;
    QList<bool> calls;

protected:
    void slotToggled(bool checked) override
    {
        calls.append(checked);
        ZToggleAction::slotToggled(checked);
    }
};

// Replaces the user's rc file and makes the shared configuration read it again. An empty argument
// leaves no file behind, so the built-in defaults apply.
void setIconConfig(const QByteArray &user)
{
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral("rc");
    QFile::remove(path);
    if (!user.isEmpty()) {
        QVERIFY(ZVelmTest::writeFile(path, user));
    }
    ZSharedConfig::Ptr config = ZSharedConfig::openConfig();
    // Entries set in memory but not yet written, such as the Size from reconfigureNotifies, are
    // dropped first so that they cannot leak into the next test.
    config->markAsClean();
    config->reparseConfiguration();
}
} // namespace

class ToolBarSupportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The search path is replaced, not extended, so names such as "sized" resolve in the test data
    // and not in themes installed on the machine.
    void initTestCase() { QIcon::setThemeSearchPaths({QStringLiteral(ZVELM_TEST_DATA_DIR "/icons")}); }

    void toggleActionRunsSlotOnEveryChange()
    {
        RecordingToggleAction action(QStringLiteral("Lock"), nullptr);
        QVERIFY(action.isCheckable());
        QVERIFY(!action.isChecked());
        // Of the four calls, the second setChecked(true) changes nothing and must not reach the
        // slot. The others go off to on, on to off by trigger(), and off to on by toggle(), which
        // gives true, false, true.
        action.setChecked(true);
        action.setChecked(true);
        action.trigger();
        action.toggle();
        QCOMPARE(action.calls, (QList<bool>{true, false, true}));
    }

    void toggleActionCheckedText()
    {
        ZToggleAction action(QIcon(), QStringLiteral("Show Menubar"), nullptr);
        // Setting the checked text while the action is unchecked must leave the visible text alone
        // until the state changes.
        action.setCheckedState(QStringLiteral("Hide Menubar"));
        QCOMPARE(action.text(), QStringLiteral("Show Menubar"));
        action.setChecked(true);
        QCOMPARE(action.text(), QStringLiteral("Hide Menubar"));
        QCOMPARE(action.checkedStateText(), QStringLiteral("Hide Menubar"));
        action.setChecked(false);
        QCOMPARE(action.text(), QStringLiteral("Show Menubar"));

        // changing the checked text while checked shows the new one at once
        action.setChecked(true);
        action.setCheckedState(QStringLiteral("Hide the Menubar"));
        QCOMPARE(action.text(), QStringLiteral("Hide the Menubar"));
        // and removing it brings the normal text back
        action.setCheckedState(QString());
        QCOMPARE(action.text(), QStringLiteral("Show Menubar"));
        action.setChecked(false);
        QCOMPARE(action.text(), QStringLiteral("Show Menubar"));
    }

    // The column names and types must match the QFETCH lines in iconSizes, because Qt Test looks
    // them up by name at run time. Groups travel as int and are cast back there.
    void iconSizes_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("size");
        QTest::newRow("toolbar default") << QByteArray() << int(ZIconLoader::Toolbar) << 22;
        QTest::newRow("main toolbar default") << QByteArray() << int(ZIconLoader::MainToolbar) << 22;
        QTest::newRow("small default") << QByteArray() << int(ZIconLoader::Small) << 16;
        QTest::newRow("desktop default") << QByteArray() << int(ZIconLoader::Desktop) << 32;
        QTest::newRow("configured") << QByteArray("[MainToolbarIcons]\nSize=48\n") << int(ZIconLoader::MainToolbar)
                                    << 48;
        QTest::newRow("other group untouched")
            << QByteArray("[MainToolbarIcons]\nSize=48\n") << int(ZIconLoader::Toolbar) << 22;
        // Text, zero and an absurdly large number are all unusable sizes, and each has to fall
        // back to the toolbar default of 22.
        QTest::newRow("not a number") << QByteArray("[ToolbarIcons]\nSize=large\n") << int(ZIconLoader::Toolbar) << 22;
        QTest::newRow("zero") << QByteArray("[ToolbarIcons]\nSize=0\n") << int(ZIconLoader::Toolbar) << 22;
        QTest::newRow("absurd") << QByteArray("[ToolbarIcons]\nSize=100000\n") << int(ZIconLoader::Toolbar) << 22;
        // NoGroup and LastGroup are not real groups, so the answer is 0 and not some default size.
        QTest::newRow("no group") << QByteArray() << int(ZIconLoader::NoGroup) << 0;
        QTest::newRow("past the last group") << QByteArray() << int(ZIconLoader::LastGroup) << 0;
    }
    void iconSizes()
    {
        QFETCH(QByteArray, config);
        QFETCH(int, group);
        QFETCH(int, size);
        setIconConfig(config);
        // The loader is created after the configuration is in place, so no reconfigure() is needed
        // here.
        ZIconLoader loader;
        QCOMPARE(loader.currentSize(ZIconLoader::Group(group)), size);
    }

    void reconfigureNotifies()
    {
        setIconConfig(QByteArray());
        ZIconLoader *loader = ZIconLoader::global();
        QCOMPARE(loader, ZIconLoader::global());
        // Brings the global loader in line with the emptied configuration before the spy exists. A
        // change left over from an earlier test is therefore not counted.
        loader->reconfigure();
        QSignalSpy changed(loader, &ZIconLoader::iconLoaderSettingsChanged);
        ZConfigGroup(ZSharedConfig::openConfig(), "ToolbarIcons").writeEntry("Size", 32);
        loader->reconfigure();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(loader->currentSize(ZIconLoader::Toolbar), 32);
        // The global loader and the shared configuration outlive this test, so the size of 32 has
        // to be undone in both.
        setIconConfig(QByteArray());
        loader->reconfigure();
    }

    void loaderTheme()
    {
        const QString oldTheme = QIcon::themeName();
        QIcon::setThemeName(QStringLiteral("sized"));
        ZIconLoader loader;
        QVERIFY(loader.theme());
        QCOMPARE(loader.theme()->internalName(), QStringLiteral("sized"));

        QIcon::setThemeName(QStringLiteral("not-installed"));
        // The theme name changed after the loader was built. Reconfiguring must leave it with a
        // null theme, not with the previous one.
        loader.reconfigure();
        QVERIFY(!loader.theme());
        QIcon::setThemeName(oldTheme);
    }

    // Expected sizes are in ascending order without duplicates. A group the theme does not list
    // gets its sizes from the icon folders, and an invalid group or theme gets an empty list.
    void themeSizes_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<int>("group");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("listed, sorted, unique") << "sized" << int(ZIconLoader::Toolbar) << QList<int>{16, 22, 32, 48};
        QTest::newRow("listed, junk dropped") << "sized" << int(ZIconLoader::MainToolbar) << QList<int>{22, 64};
        QTest::newRow("unlisted group uses folders") << "sized" << int(ZIconLoader::Small) << QList<int>{16, 22, 32};
        QTest::newRow("folders only") << "plain" << int(ZIconLoader::Toolbar) << QList<int>{16, 22, 48};
        QTest::newRow("invalid group") << "plain" << int(ZIconLoader::NoGroup) << QList<int>{};
        QTest::newRow("not installed") << "not-installed" << int(ZIconLoader::Toolbar) << QList<int>{};
        // Appended to the search path, this name would lead back to the existing "sized" folder.
        // The empty result shows that a relative path is not accepted as a theme name.
        QTest::newRow("path as name") << "../icons/sized" << int(ZIconLoader::Toolbar) << QList<int>{};
    }
    void themeSizes()
    {
        QFETCH(QString, theme);
        QFETCH(int, group);
        QFETCH(QList<int>, sizes);
        ZIconTheme iconTheme(theme);
        QCOMPARE(iconTheme.querySizes(ZIconLoader::Group(group)), sizes);
    }

    void themeIdentity()
    {
        ZIconTheme sized(QStringLiteral("sized"));
        QVERIFY(sized.isValid());
        QCOMPARE(sized.name(), QStringLiteral("Sized Theme"));
        QCOMPARE(sized.dir(), QStringLiteral(ZVELM_TEST_DATA_DIR "/icons/sized"));

        ZIconTheme missing(QStringLiteral("not-installed"));
        QVERIFY(!missing.isValid());
        QVERIFY(missing.dir().isEmpty());
    }

    void brokenIndexIsRefused()
    {
        // The expectation must be registered before the constructor runs, as the warning comes
        // from there. Qt Test also fails the test if the message never arrives.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("Icon theme index without \\[Icon Theme\\] group")));
        ZIconTheme broken(QStringLiteral("broken"));
        QVERIFY(!broken.isValid());
        QVERIFY(broken.querySizes(ZIconLoader::Toolbar).isEmpty());
    }
};

ZVELM_TEST_MAIN(ToolBarSupportTest)
#include "tst_toolbarsupport.moc"
