// Qt's own texts (standard buttons, file dialogs) follow the library's languages.
#include "zvelmtest.h"

#include "zqttranslations_p.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

// Checks which Qt catalog loadQtTranslations() picks from LANG and LANGUAGE, using the translated
// "Cancel" of Qt's platform theme as the probe. Each test sets the environment first, then loads,
// then compares the return value and the visible text. The environment and the loaded catalog
// belong to the process, so cleanup() resets both.
class QtTranslationsTest : public QObject
{
    Q_OBJECT
    static QString cancelText() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase() skips the whole class, since the rows that expect "Abbrechen"
        // cannot pass without Qt's German texts.
        if (!QFileInfo::exists(QLibraryInfo::location(QLibraryInfo::TranslationsPath) + QStringLiteral("/qt_de.qm"))) {
            QSKIP("Qt's German catalog is not installed (package qttranslations5-l10n)");
        }
    }

    void cleanup()
    {
        qunsetenv("LANGUAGE");
        qputenv("LANG", "C.UTF-8");
        // Has to come after the environment is reset, because the call chooses by the current
        // variables. Without it a German catalog would stay in use for the next row.
        VeskoPrivate::loadQtTranslations();
    }

    void languages_data()
    {
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("German") << QByteArray("C.UTF-8") << QByteArray("de") << true << QStringLiteral("Abbrechen");
        QTest::newRow("regional variant falls back")
            << QByteArray("C.UTF-8") << QByteArray("de_AT") << true << QStringLiteral("Abbrechen");
        // An unknown language at the head of the list must not end the search: "xx" is passed over
        // and "de" is loaded.
        QTest::newRow("language without catalog is skipped")
            << QByteArray("C.UTF-8") << QByteArray("xx:de") << true << QStringLiteral("Abbrechen");
        // Qt's source texts are English, so an English entry at the front needs no catalog. The
        // result is false, and the later "de" must not be used.
        QTest::newRow("English first wins")
            << QByteArray("C.UTF-8") << QByteArray("en_GB:de") << false << QStringLiteral("Cancel");
        QTest::newRow("locale only") << QByteArray("de_DE.UTF-8") << QByteArray() << true
                                     << QStringLiteral("Abbrechen");
        // gettext ignores LANGUAGE in the plain C locale; Qt's texts must agree with ours
        QTest::newRow("plain C locale") << QByteArray("C") << QByteArray("de") << false << QStringLiteral("Cancel");
        QTest::newRow("nothing chosen") << QByteArray("C.UTF-8") << QByteArray() << false << QStringLiteral("Cancel");
    }

    void languages()
    {
        QFETCH(QByteArray, lang);
        QFETCH(QByteArray, language);
        QFETCH(bool, loaded);
        QFETCH(QString, cancel);
        qputenv("LANG", lang);
        qputenv("LANGUAGE", language);
        QCOMPARE(VeskoPrivate::loadQtTranslations(), loaded);
        QCOMPARE(cancelText(), cancel);
    }

    // a second call replaces the catalog instead of stacking another one in front
    void switchBack()
    {
        qputenv("LANGUAGE", "de");
        QVERIFY(VeskoPrivate::loadQtTranslations());
        QCOMPARE(cancelText(), QStringLiteral("Abbrechen"));
        qputenv("LANGUAGE", "en_US");
        QVERIFY(!VeskoPrivate::loadQtTranslations());
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }
};

ZVELM_TEST_MAIN(QtTranslationsTest)
#include "tst_qttranslations.moc"
