// The sandbox every test runs in: nothing may reach the real user's files.
#include "zvelmtest.h"

#include <QStandardPaths>

// Checks the environment the test support sets up: standard paths under the sandbox root, the
// offscreen platform, a UTF-8 locale and the handling of announced warnings. The rows pass a
// location as an int, and the slot turns it back into the Qt enum.
class TestSupportTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sandboxedLocations_data()
    {
        QTest::addColumn<int>("location");
        QTest::newRow("config") << int(QStandardPaths::GenericConfigLocation);
        QTest::newRow("data") << int(QStandardPaths::GenericDataLocation);
        QTest::newRow("home") << int(QStandardPaths::HomeLocation);
    }
    void sandboxedLocations()
    {
        QFETCH(int, location);
        const QString root = ZVelmTest::sandboxRoot();
        QVERIFY(!root.isEmpty());
        const QString writable = QStandardPaths::writableLocation(QStandardPaths::StandardLocation(location));
        QVERIFY2(writable.startsWith(root), qPrintable(writable));
        // standardLocations() also lists the directories that are searched for reading,
        // system-wide ones among them. Checking the writable path alone would miss a real one.
        for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::StandardLocation(location))) {
            QVERIFY2(dir.startsWith(root), qPrintable(dir));
        }
    }
    void offscreenAndUtf8()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QCOMPARE(qgetenv("LANG"), QByteArray("C.UTF-8"));
    }
    void expectedMessagesPass()
    {
        QLoggingCategory cat("zf.velm");
        // The announcement has to precede the message. Qt Test also fails the function if the
        // announced message never arrives.
        QTest::ignoreMessage(QtWarningMsg, "declared warning");
        qCWarning(cat) << "declared warning";
    }
};

ZVELM_TEST_MAIN(TestSupportTest)
#include "tst_testsupport.moc"
