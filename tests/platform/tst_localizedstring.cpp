// Translation through gettext: domains, contexts, plurals and the language switch.
#include "zvelmtest.h"

#include <zlocalizedstring.h>
#include <zstandardshortcut.h>

// Looks messages up through the zi18n family with different LANGUAGE values and compares the text
// that toString() returns. The data functions build messages and expected texts, and the slots of
// the same name set LANGUAGE and do the comparison. The slots share process-wide state: the
// environment, the directory bound to the zvelmtest domain and the application domain. Qt Test
// runs slots in the order of declaration, which the first one needs, because it checks the state
// before anything is bound and then adds the directory the later slots use.
class LocalizedStringTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each data row too, so a language set by one row cannot decide the
    // result of the next.
    void cleanup() { qunsetenv("LANGUAGE"); }

    // runs first: nothing is bound or set yet
    void unboundDomain()
    {
        QVERIFY(ZLocalizedString::applicationDomain().isNull());
        QVERIFY(!ZLocalizedString::isApplicationTranslatedInto(QStringLiteral("de")));
        // German is chosen before the first lookup, so the English results below come from the
        // missing directory and domain, not from the language.
        qputenv("LANGUAGE", "de");
        QCOMPARE(zi18nd("zvelmtest", "Hello").toString(), QStringLiteral("Hello"));
        QCOMPARE(zi18n("Hello").toString(), QStringLiteral("Hello"));
        // The binding lasts for the rest of the process. The later slots look up zvelmtest
        // messages without adding the directory again, so they depend on this call.
        ZLocalizedString::addDomainLocaleDir("zvelmtest", QStringLiteral(ZVELM_TEST_LOCALEDIR));
        // the cached negative lookup must not survive the new directory
        QCOMPARE(zi18nd("zvelmtest", "Hello").toString(), QStringLiteral("Hallo"));
    }

    // The messages are built here, before translate() sets the row's LANGUAGE. The rows therefore
    // pass only if the lookup waits until toString().
    void translate_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<ZLocalizedString>("message");
        QTest::addColumn<QString>("expected");
        // One source text with two contexts gives two entries: "Open" becomes "Öffnen" as an
        // action and "Offen" as a label.
        const ZLocalizedString openAction = zi18ndc("zvelmtest", "@action", "Open");
        const ZLocalizedString openLabel = zi18ndc("zvelmtest", "@label", "Open");
        QTest::newRow("plain") << QByteArray("de") << zi18nd("zvelmtest", "Hello") << QStringLiteral("Hallo");
        QTest::newRow("context") << QByteArray("de") << openAction << QStringLiteral("Öffnen");
        QTest::newRow("other context") << QByteArray("de") << openLabel << QStringLiteral("Offen");
        // In gettext the context is part of the key, so "Open" without one matches neither of the
        // two entries above and stays English.
        QTest::newRow("no context is another message")
            << QByteArray("de") << zi18nd("zvelmtest", "Open") << QStringLiteral("Open");
        QTest::newRow("unknown context falls back")
            << QByteArray("de") << zi18ndc("zvelmtest", "@nosuch", "Open") << QStringLiteral("Open");
        QTest::newRow("untranslated language") << QByteArray("fr") << openAction << QStringLiteral("Open");
        // LANGUAGE is a colon-separated list in order of preference. Russian is tried first, has
        // no entry for this message, and German supplies the text.
        QTest::newRow("language list falls through")
            << QByteArray("ru:de") << zi18nd("zvelmtest", "Untranslated in Russian") << QStringLiteral("Nur Deutsch");
        // Arguments are numbered by the order of the subs() calls: %1 is 3 and %2 is 10. The
        // German text names %2 first, hence "10, davon 3".
        QTest::newRow("reordered placeholders")
            << QByteArray("de") << zi18ndc("zvelmtest", "@info", "%1 of %2").subs(3).subs(10)
            << QStringLiteral("10, davon 3");
        // The argument is itself an untranslated message. It has to be resolved in the same
        // language as the text around it, so "Open" arrives as "Offen".
        QTest::newRow("translated argument")
            << QByteArray("de") << zi18nd("zvelmtest", "Size: %1").subs(openLabel) << QStringLiteral("Größe: Offen");
        // 255 is ff in base 16, and width 4 with the fill character 0 makes it 00ff.
        QTest::newRow("field width and base")
            << QByteArray("de") << zi18nd("zvelmtest", "Size: %1").subs(255, 4, 16, QLatin1Char('0'))
            << QStringLiteral("Größe: 00ff");
        // Substituted text must not be scanned for placeholders again: the "%2" from the argument
        // is plain text and appears as it is.
        QTest::newRow("text argument with placeholder")
            << QByteArray("de") << zi18nd("zvelmtest", "Size: %1").subs(QStringLiteral("%2"))
            << QStringLiteral("Größe: %2");
        // No subs() call supplies %1, and the marker is expected to remain visible instead of
        // vanishing.
        QTest::newRow("missing argument stays")
            << QByteArray("") << zi18nd("zvelmtest", "Size: %1") << QStringLiteral("Size: %1");
        // This message belongs to the library's own domain, for which this test adds no directory.
        QTest::newRow("library catalog") << QByteArray("de") << zi18ndc("zvelm5", "@action", "Show Toolbar")
                                         << QStringLiteral("Werkzeugleiste anzeigen");
    }
    void translate()
    {
        QFETCH(QByteArray, language);
        QFETCH(ZLocalizedString, message);
        QFETCH(QString, expected);
        qputenv("LANGUAGE", language);
        QCOMPARE(message.toString(), expected);
    }

    // Russian needs three forms. 1 and 21 share the first because both end in 1, 3 takes the
    // second, and 5 takes the third. 11 also ends in 1 but is an exception and goes with 5.
    // English uses the plural for 0.
    void plurals_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");
        QTest::newRow("en 1") << QByteArray("en_US") << 1 << QStringLiteral("1 file");
        QTest::newRow("en 0") << QByteArray("en_US") << 0 << QStringLiteral("0 files");
        QTest::newRow("en 2") << QByteArray("en_US") << 2 << QStringLiteral("2 files");
        QTest::newRow("de 1") << QByteArray("de") << 1 << QStringLiteral("1 Datei");
        QTest::newRow("de 5") << QByteArray("de") << 5 << QStringLiteral("5 Dateien");
        QTest::newRow("ru 1") << QByteArray("ru") << 1 << QStringLiteral("1 файл");
        QTest::newRow("ru 3") << QByteArray("ru") << 3 << QStringLiteral("3 файла");
        QTest::newRow("ru 5") << QByteArray("ru") << 5 << QStringLiteral("5 файлов");
        QTest::newRow("ru 21") << QByteArray("ru") << 21 << QStringLiteral("21 файл");
        QTest::newRow("ru 11") << QByteArray("ru") << 11 << QStringLiteral("11 файлов");
    }
    // the number substituted picks the form by the catalog's own rule
    void plurals()
    {
        QFETCH(QByteArray, language);
        QFETCH(int, count);
        QFETCH(QString, expected);
        qputenv("LANGUAGE", language);
        // The single subs() call does two jobs: count selects the form and also replaces %1. For
        // Russian and 21 that means the form "%1 файл" and then "21 файл".
        QCOMPARE(zi18ndcp("zvelmtest", "@info", "%1 file", "%1 files").subs(count).toString(), expected);
    }

    // the same message follows LANGUAGE as it changes while the program runs
    void languageSwitch()
    {
        // One object serves the whole loop, so a translation kept from an earlier pass would show
        // up as a wrong text.
        const ZLocalizedString hello = zi18nd("zvelmtest", "Hello");
        // French has no translation, so its step expects the source text. Returning to German
        // afterwards shows that this fallback does not stick.
        const QStringList expected{
            QStringLiteral("Hallo"), QStringLiteral("Привет"), QStringLiteral("Hello"), QStringLiteral("Hallo")};
        const QList<QByteArray> languages{"de", "ru", "fr", "de"};
        for (int i = 0; i < languages.size(); ++i) {
            qputenv("LANGUAGE", languages.at(i));
            QCOMPARE(hello.toString(), expected.at(i));
            QCOMPARE(ZLocalizedString::languages().first(), QString::fromLatin1(languages.at(i)));
        }
    }

    void applicationDomain()
    {
        // zi18n() and its variants name no domain and use this one, unlike the zi18nd() calls
        // elsewhere in the class.
        ZLocalizedString::setApplicationDomain("zvelmtest");
        QCOMPARE(ZLocalizedString::applicationDomain(), QByteArray("zvelmtest"));
        QVERIFY(ZLocalizedString::isApplicationTranslatedInto(QStringLiteral("de")));
        QVERIFY(ZLocalizedString::isApplicationTranslatedInto(QStringLiteral("ru")));
        QVERIFY(!ZLocalizedString::isApplicationTranslatedInto(QStringLiteral("fr")));
        QVERIFY(!ZLocalizedString::isApplicationTranslatedInto(QString()));
        qputenv("LANGUAGE", "de");
        QCOMPARE(zi18n("Hello").toString(), QStringLiteral("Hallo"));
        QCOMPARE(zi18nc("@action", "Open").toString(), QStringLiteral("Öffnen"));
        QCOMPARE(zi18ncp("@info", "%1 file", "%1 files").subs(2).toString(), QStringLiteral("2 Dateien"));
        // LANGUAGE is still "de" here, so the English result below comes from clearing the domain
        // alone. It also takes back the process-wide setting for the slots that follow.
        ZLocalizedString::setApplicationDomain(QByteArray());
        QCOMPARE(zi18n("Hello").toString(), QStringLiteral("Hello"));
    }

    void emptyMessages()
    {
        QVERIFY(ZLocalizedString().isEmpty());
        QCOMPARE(ZLocalizedString().toString(), QString());
        // In gettext the empty message id addresses the catalog's header, so an empty text has to
        // come back empty and not as that header.
        QCOMPARE(zi18nd("zvelmtest", "").toString(), QString());
        QCOMPARE(zi18nd("zvelmtest", "Hello").untranslatedText(), QStringLiteral("Hello"));
    }

    // The rows fix four rules for "&": before a letter it is dropped, a doubled one becomes a
    // single one, one followed by a space stays, and one at the end is dropped. A bracketed marker
    // such as "(&F)" goes together with its brackets.
    void removeAcceleratorMarker_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("marker") << QStringLiteral("&File") << QStringLiteral("File");
        QTest::newRow("inside") << QStringLiteral("Save &As...") << QStringLiteral("Save As...");
        QTest::newRow("literal ampersand") << QStringLiteral("Fish && Chips") << QStringLiteral("Fish & Chips");
        QTest::newRow("lone ampersand") << QStringLiteral("Drag & Drop") << QStringLiteral("Drag & Drop");
        QTest::newRow("bracketed") << QStringLiteral("ファイル(&F)") << QStringLiteral("ファイル");
        QTest::newRow("trailing") << QStringLiteral("End&") << QStringLiteral("End");
        QTest::newRow("none") << QStringLiteral("Plain") << QStringLiteral("Plain");
    }
    void removeAcceleratorMarker()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        QCOMPARE(ZLocalizedString::removeAcceleratorMarker(label), expected);
    }
};

ZVELM_TEST_MAIN(LocalizedStringTest)
#include "tst_localizedstring.moc"
