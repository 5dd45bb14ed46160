// The configuration store: real files, layered defaults, nothing lost.
#include "zvelmtest.h"

#include <zconfig.h>
#include <zconfiggroup.h>
#include <zsharedconfig.h>

#include <QSize>
#include <QStandardPaths>

class ConfigTest : public QObject
{
    Q_OBJECT
private:
    static QString userDir() { return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation); }
    static QString systemDir() { return ZVelmTest::sandboxRoot() + QStringLiteral("/etc/xdg"); }

private Q_SLOTS:
    void init()
    {
        QDir(userDir()).removeRecursively();
        QDir(systemDir()).removeRecursively();
        QDir().mkpath(userDir());
        QDir().mkpath(systemDir());
    }

    void roundTrip_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("int") << QVariant(-42);
        QTest::newRow("bool") << QVariant(true);
        QTest::newRow("size") << QVariant(QSize(640, 480));
        QTest::newRow("text with spaces") << QVariant(QStringLiteral("  leading and trailing  "));
        QTest::newRow("special characters") << QVariant(QStringLiteral("a=b [c] \\d\n#e;f\tü€😀"));
        QTest::newRow("byte array") << QVariant(QByteArray("raw\x01 bytes"));
        QTest::newRow("list") << QVariant(QStringList{QStringLiteral("a,b"), QString(), QStringLiteral("c\\")});
        QTest::newRow("double") << QVariant(0.1);
    }
    void roundTrip()
    {
        QFETCH(QVariant, value);
        const QString file = QStringLiteral("roundtriprc");
        {
            ZConfig config(file, ZConfig::SimpleConfig);
            ZConfigGroup group(&config, QStringLiteral("Group [with] = odd\\ name"));
            ZConfigGroup nested(&group, QStringLiteral(" nested "));
            group.writeEntry(QStringLiteral("key = [x]"), value);
            nested.writeEntry(QStringLiteral("#key"), value);
            QVERIFY(config.sync());
        }
        ZConfig config(file, ZConfig::SimpleConfig);
        const ZConfigGroup group(&config, QStringLiteral("Group [with] = odd\\ name"));
        const ZConfigGroup nested(&group, QStringLiteral(" nested "));
        const QVariant def(value.userType(), nullptr);
        QCOMPARE(group.readEntry(QStringLiteral("key = [x]"), def), value);
        QCOMPARE(nested.readEntry(QStringLiteral("#key"), def), value);
        QCOMPARE(config.groupList(), QStringList{QStringLiteral("Group [with] = odd\\ name")});
        QCOMPARE(group.groupList(), QStringList{QStringLiteral(" nested ")});
    }

    void typedDefaults()
    {
        ZConfig config(QStringLiteral("typedrc"), ZConfig::SimpleConfig);
        ZConfigGroup group = config.group("Typed");
        group.writeEntry("notanumber", QStringLiteral("12abc"));
        group.writeEntry("size", QStringLiteral("3,x"));
        QCOMPARE(group.readEntry("absent", 7), 7);
        QCOMPARE(group.readEntry("notanumber", 7), 7);
        QCOMPARE(group.readEntry("size", QSize(1, 2)), QSize(1, 2));
        QCOMPARE(group.readEntry("absent", "fallback"), QStringLiteral("fallback"));
        group.writeEntry("flag", false);
        QCOMPARE(group.readEntry("flag", true), false);
        QCOMPARE(group.readEntry("flag", QString()), QStringLiteral("false"));
    }

    void cascadeDefaults()
    {
        QVERIFY(ZVelmTest::writeFile(
            systemDir() + QStringLiteral("/cascaderc"), "[General]\nFromSystem=system\nShadowed=system\n"));
        QVERIFY(ZVelmTest::writeFile(userDir() + QStringLiteral("/zvelmglobals"), "[General]\nFromGlobals=globals\n"));
        QVERIFY(ZVelmTest::writeFile(userDir() + QStringLiteral("/cascaderc"), "[General]\nShadowed=user\n"));
        ZConfig config(QStringLiteral("cascaderc"));
        ZConfigGroup group(&config, "General");
        QCOMPARE(group.readEntry("FromSystem", QString()), QStringLiteral("system"));
        QCOMPARE(group.readEntry("FromGlobals", QString()), QStringLiteral("globals"));
        QCOMPARE(group.readEntry("Shadowed", QString()), QStringLiteral("user"));
        QVERIFY(group.hasDefault("Shadowed"));
        QVERIFY(group.hasDefault("FromGlobals"));
        QVERIFY(!group.hasDefault("Nothing"));
        group.revertToDefault("Shadowed");
        QCOMPARE(group.readEntry("Shadowed", QString()), QStringLiteral("system"));
        group.deleteEntry("FromSystem");
        QVERIFY(!group.hasKey("FromSystem"));
        QVERIFY(config.sync());

        ZConfig simple(QStringLiteral("cascaderc"), ZConfig::SimpleConfig);
        QVERIFY(!simple.group("General").hasKey("FromGlobals"));
        ZConfig again(QStringLiteral("cascaderc"));
        QCOMPARE(again.group("General").readEntry("Shadowed", QString()), QStringLiteral("system"));
        QVERIFY(!again.group("General").hasKey("FromSystem"));
    }

    void sharedHandles()
    {
        ZSharedConfig::Ptr a = ZSharedConfig::openConfig();
        ZSharedConfig::Ptr b = ZSharedConfig::openConfig();
        QCOMPARE(a.data(), b.data());
        ZConfigGroup(a, "Shared").writeEntry("Key", 5);
        QCOMPARE(ZConfigGroup(b, "Shared").readEntry("Key", 0), 5);
        QVERIFY(a->sync());
        ZConfig other(a->name());
        QCOMPARE(other.group("Shared").readEntry("Key", 0), 5);
    }
};

ZVELM_TEST_MAIN(ConfigTest)
#include "tst_config.moc"
