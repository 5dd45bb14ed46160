// Application metadata: about data, persons, licences, components and plugin metadata.
#include "zvelmtest.h"

#include <zaboutdata.h>
#include <zlocalizedstring.h>
#include <zpluginmetadata.h>

// Checks the metadata classes as plain values, without any window: licences looked up by keyword,
// texts, persons, components and metadata read from JSON files. Table-driven tests feed one input
// per row and compare what the accessors return. Two kinds of state outlive a single object: the
// LANGUAGE variable, which cleanup removes after each test, and the registered application data,
// which stays until the program ends. For that reason applicationData looks at the unregistered
// state first.
class AboutDataTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // licenseTexts and pluginMetaData switch the language to German. Clearing it here works even
    // when a failed check has left the test early, so later tests see the untranslated texts
    // again.
    void cleanup() { qunsetenv("LANGUAGE"); }

    void byKeyword_data()
    {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("orLater");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("spdx");
        const QString gpl2 = QStringLiteral("GNU General Public License Version 2");
        const QString lgpl21 = QStringLiteral("GNU Lesser General Public License Version 2.1");
        // A bare family name without a version means version 2 and that version only.
        QTest::newRow("GPL") << QStringLiteral("GPL") << int(ZAboutLicense::GPL_V2) << false << gpl2
                             << QStringLiteral("GPL-2.0-only");
        QTest::newRow("GPL-2.0-or-later") << QStringLiteral("GPL-2.0-or-later") << int(ZAboutLicense::GPL_V2) << true
                                          << gpl2 << QStringLiteral("GPL-2.0-or-later");
        QTest::newRow("GPLv2+") << QStringLiteral("GPLv2+") << int(ZAboutLicense::GPL_V2) << true << gpl2
                                << QStringLiteral("GPL-2.0-or-later");
        // Lower case and a blank before the version are accepted, and a bare 3 counts as 3.0.
        QTest::newRow("gpl 3") << QStringLiteral("gpl 3") << int(ZAboutLicense::GPL_V3) << false
                               << QStringLiteral("GNU General Public License Version 3")
                               << QStringLiteral("GPL-3.0-only");
        QTest::newRow("GPL-3.0-only") << QStringLiteral("GPL-3.0-only") << int(ZAboutLicense::GPL_V3) << false
                                      << QStringLiteral("GNU General Public License Version 3")
                                      << QStringLiteral("GPL-3.0-only");
        // Version 2 of this licence is called "Library", while 2.1 and 3 are called "Lesser", so
        // the full name cannot be built from the version alone.
        QTest::newRow("LGPL-2.0") << QStringLiteral("LGPL-2.0") << int(ZAboutLicense::LGPL_V2) << false
                                  << QStringLiteral("GNU Library General Public License Version 2")
                                  << QStringLiteral("LGPL-2.0-only");
        QTest::newRow("LGPL-2.1-or-later") << QStringLiteral("LGPL-2.1-or-later") << int(ZAboutLicense::LGPL_V2_1)
                                           << true << lgpl21 << QStringLiteral("LGPL-2.1-or-later");
        // The minor version has to be read as well. Stopping at the 2 would give LGPL_V2, a
        // different licence.
        QTest::newRow("LGPLv2.1") << QStringLiteral("LGPLv2.1") << int(ZAboutLicense::LGPL_V2_1) << false << lgpl21
                                  << QStringLiteral("LGPL-2.1-only");
        // The plus sign is a short form of "-or-later", here after a version written with its
        // minor number.
        QTest::newRow("LGPL-3.0+") << QStringLiteral("LGPL-3.0+") << int(ZAboutLicense::LGPL_V3) << true
                                   << QStringLiteral("GNU Lesser General Public License Version 3")
                                   << QStringLiteral("LGPL-3.0-or-later");
        // Without a clause count the two-clause variant is chosen; the three-clause one has to be
        // named in full.
        QTest::newRow("BSD") << QStringLiteral("BSD") << int(ZAboutLicense::BSD_2_Clause) << false
                             << QStringLiteral("BSD 2-Clause \"Simplified\" License") << QStringLiteral("BSD-2-Clause");
        QTest::newRow("BSD-3-Clause") << QStringLiteral("BSD-3-Clause") << int(ZAboutLicense::BSD_3_Clause) << false
                                      << QStringLiteral("BSD 3-Clause \"New\" or \"Revised\" License")
                                      << QStringLiteral("BSD-3-Clause");
        // The row is labelled MIT but passes "mit", so it also covers the case-insensitive lookup.
        QTest::newRow("MIT") << QStringLiteral("mit") << int(ZAboutLicense::MIT) << false
                             << QStringLiteral("MIT License") << QStringLiteral("MIT");
        QTest::newRow("Artistic-2.0") << QStringLiteral("Artistic-2.0") << int(ZAboutLicense::Artistic) << false
                                      << QStringLiteral("Artistic License 2.0") << QStringLiteral("Artistic-2.0");
        QTest::newRow("QPL-1.0") << QStringLiteral("QPL-1.0") << int(ZAboutLicense::QPL_V1_0) << false
                                 << QStringLiteral("Q Public License 1.0") << QStringLiteral("QPL-1.0");
        QTest::newRow("Apache-2.0") << QStringLiteral("Apache-2.0") << int(ZAboutLicense::Apache_V2) << false
                                    << QStringLiteral("Apache License 2.0") << QStringLiteral("Apache-2.0");
        QTest::newRow("MPL-2.0") << QStringLiteral("MPL-2.0") << int(ZAboutLicense::MPL_V2) << false
                                 << QStringLiteral("Mozilla Public License 2.0") << QStringLiteral("MPL-2.0");
        QTest::newRow("unknown") << QStringLiteral("WTFPL") << int(ZAboutLicense::Unknown) << false
                                 << QStringLiteral("Not specified") << QString();
        QTest::newRow("empty") << QString() << int(ZAboutLicense::Unknown) << false << QStringLiteral("Not specified")
                               << QString();
    }
    void byKeyword()
    {
        QFETCH(QString, keyword);
        QFETCH(int, key);
        QFETCH(bool, orLater);
        QFETCH(QString, fullName);
        QFETCH(QString, spdx);
        const ZAboutLicense license = ZAboutLicense::byKeyword(keyword);
        QCOMPARE(int(license.key()), key);
        // The restriction is reduced to a yes or no, so the table needs one bool column for it.
        QCOMPARE(license.versionRestriction() == ZAboutLicense::OrLaterVersions, orLater);
        QCOMPARE(license.name(ZAboutLicense::FullName), fullName);
        QCOMPARE(license.spdx(), spdx);
        QVERIFY(!license.name(ZAboutLicense::ShortName).isEmpty());
        // Applies to the Unknown rows too: asking for the text must give something to show for
        // every keyword in the table.
        QVERIFY(license.text().size() > 100);
    }

    void licenseTexts()
    {
        const QString only = ZAboutLicense(ZAboutLicense::GPL_V2).text();
        // The full stop is part of the check. In the "or later" wording the sentence goes on after
        // "License", so this text would not be found there.
        QVERIFY(only.contains(QStringLiteral("version 2 of the License.")));
        QVERIFY(!only.contains(QStringLiteral("any later version")));
        QVERIFY(only.contains(QStringLiteral("https://www.gnu.org/licenses/old-licenses/gpl-2.0.txt")));
        const QString later = ZAboutLicense(ZAboutLicense::LGPL_V3, ZAboutLicense::OrLaterVersions).text();
        QVERIFY(
            later.contains(QStringLiteral("either version 3 of the License, or (at your option) any later version.")));
        QVERIFY(ZAboutLicense(ZAboutLicense::MIT).text().startsWith(QStringLiteral("Permission is hereby granted")));
        // The third clause is what sets this text apart from the two-clause licence.
        QVERIFY(ZAboutLicense(ZAboutLicense::BSD_3_Clause).text().contains(QStringLiteral("3. Neither the name")));

        ZAboutLicense custom;
        // Setting a text is enough to turn the key from Unknown into Custom.
        custom.setLicenseText(QStringLiteral("Do what you like."));
        QCOMPARE(custom.key(), ZAboutLicense::Custom);
        QCOMPARE(custom.text(), QStringLiteral("Do what you like."));

        ZAboutLicense file;
        // Any readable file will do as a licence file. This one is known to contain the word
        // "spellcheck".
        file.setLicenseFile(QStringLiteral(ZVELM_TEST_DATA_DIR "/plugin.json"));
        QCOMPARE(file.key(), ZAboutLicense::File);
        QVERIFY(file.text().contains(QStringLiteral("spellcheck")));
        file.setLicenseFile(QStringLiteral("/nonexistent/COPYING"));
        // Expected after setLicenseFile and before text(), because the file is read when the text
        // is asked for. The text then names the path that could not be read.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot read the license file")));
        QVERIFY(file.text().contains(QStringLiteral("/nonexistent/COPYING")));

        // The language is looked up at the time of the call, so changing the variable affects
        // names requested from now on.
        qputenv("LANGUAGE", "de");
        QCOMPARE(ZAboutLicense().name(ZAboutLicense::FullName), QStringLiteral("Nicht angegeben"));
    }

    void aboutData()
    {
        ZAboutData data(QStringLiteral("editor"), QStringLiteral("Editor"), QStringLiteral("2.0"),
            QStringLiteral("Edits text"), ZAboutLicense::GPL_V3, QStringLiteral("(c) 2026"));
        QCOMPARE(data.bugAddress(), ZAboutData::defaultBugAddress());
        // No product name has been set yet, so the component name is used in its place.
        QCOMPARE(data.productName(), QStringLiteral("editor"));
        QCOMPARE(data.licenses().size(), 1);
        // The setters return the object itself, which allows one chain. addLicense appends here
        // because GPL_V3 is a real licence: the list becomes GPL_V3, MIT.
        data.addLicense(ZAboutLicense::MIT)
            .setProductName("editor/core")
            .setBugAddress("https://bugs.example.org")
            .addAuthor(QStringLiteral("Ada"), QStringLiteral("Lead"), QStringLiteral("ada@example.org"))
            .addCredit(ZAboutPerson(QStringLiteral("Bob"), QString(), QString(), QString(), QStringLiteral("bob")))
            .addComponent(QStringLiteral("libfoo"), QStringLiteral("Foo support"), QStringLiteral("1.0"),
                QStringLiteral("https://foo.example.org"), ZAboutLicense::BSD_3_Clause)
            .setCustomAuthorText(QStringLiteral("plain"), QStringLiteral("<b>rich</b>"));
        QCOMPARE(data.licenses().size(), 2);
        QCOMPARE(data.licenses().at(1).key(), ZAboutLicense::MIT);
        QCOMPARE(data.productName(), QStringLiteral("editor/core"));
        QCOMPARE(data.authors().first().emailAddress(), QStringLiteral("ada@example.org"));
        QCOMPARE(data.credits().first().ocsUsername(), QStringLiteral("bob"));
        QCOMPARE(data.components().first().license().key(), ZAboutLicense::BSD_3_Clause);
        QCOMPARE(data.components().first().webAddress(), QStringLiteral("https://foo.example.org"));
        QVERIFY(data.customAuthorTextEnabled());
        QCOMPARE(data.customAuthorRichText(), QStringLiteral("<b>rich</b>"));

        // an Unknown licence is a placeholder that the first real one replaces
        ZAboutData plain(QStringLiteral("plain"));
        plain.addLicense(ZAboutLicense::LGPL_V2_1);
        // The count stays at 1 because the placeholder is replaced. Appending would have given 2,
        // with Unknown in front.
        QCOMPARE(plain.licenses().size(), 1);
        QCOMPARE(plain.licenses().first().key(), ZAboutLicense::LGPL_V2_1);

        // copies are independent values
        ZAboutData copy = data;
        // Changing the copy must leave the original alone, so both objects are checked afterwards.
        copy.unsetCustomAuthorText();
        QVERIFY(data.customAuthorTextEnabled());
        QVERIFY(!copy.customAuthorTextEnabled());
        QVERIFY(!ZAboutData::aboutTranslationTeam().isEmpty());
    }

    void translators_data()
    {
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("emails");
        QTest::addColumn<QStringList>("expectedNames");
        QTest::addColumn<QStringList>("expectedEmails");
        // These are the untranslated source strings. They mean that no translator has been
        // entered, so the list is empty.
        QTest::newRow("placeholders") << QStringLiteral("Your names") << QStringLiteral("Your emails") << QStringList()
                                      << QStringList();
        QTest::newRow("one") << QStringLiteral("Anna") << QStringLiteral("anna@example.org")
                             << QStringList{QStringLiteral("Anna")} << QStringList{QStringLiteral("anna@example.org")};
        // Names and addresses are paired by position after blanks are trimmed. Ben is second and
        // there is no second address, so his stays empty.
        QTest::newRow("two, one email") << QStringLiteral("Anna, Ben") << QStringLiteral("anna@example.org")
                                        << QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")}
                                        << QStringList{QStringLiteral("anna@example.org"), QString()};
        // The untranslated address string counts as no addresses at all, yet both names are kept.
        QTest::newRow("names without emails")
            << QStringLiteral("Anna,Ben") << QStringLiteral("Your emails")
            << QStringList{QStringLiteral("Anna"), QStringLiteral("Ben")} << QStringList{QString(), QString()};
    }
    void translators()
    {
        QFETCH(QString, names);
        QFETCH(QString, emails);
        QFETCH(QStringList, expectedNames);
        QFETCH(QStringList, expectedEmails);
        ZAboutData data(QStringLiteral("app"));
        data.setTranslator(names, emails);
        QStringList gotNames;
        QStringList gotEmails;
        // Names and addresses are gathered in separate lists, so a failure shows which of the two
        // went wrong. The order of the translators is checked along with them.
        for (const ZAboutPerson &person : data.translators()) {
            gotNames.append(person.name());
            gotEmails.append(person.emailAddress());
        }
        QCOMPARE(gotNames, expectedNames);
        QCOMPARE(gotEmails, expectedEmails);
    }

    void applicationData()
    {
        // Must come before setApplicationData. Without registered data the result is derived from
        // QCoreApplication, so the component name equals the application name.
        const ZAboutData implicit = ZAboutData::applicationData();
        QCOMPARE(implicit.componentName(), QCoreApplication::applicationName());
        ZAboutData data(QStringLiteral("registered"), QStringLiteral("Registered App"), QStringLiteral("3.1"));
        data.addAuthor(QStringLiteral("Ada"));
        // Registering also passes the name and version on to QCoreApplication and makes the
        // component name the translation domain, as the checks below confirm. Nothing takes this
        // back, so it holds for the tests that follow.
        ZAboutData::setApplicationData(data);
        QCOMPARE(ZAboutData::applicationData().displayName(), QStringLiteral("Registered App"));
        QCOMPARE(ZAboutData::applicationData().authors().size(), 1);
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("registered"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("3.1"));
        QCOMPARE(ZLocalizedString::applicationDomain(), QByteArray("registered"));
        // the registered data is a copy
        data.addAuthor(QStringLiteral("Ben"));
        QCOMPARE(ZAboutData::applicationData().authors().size(), 1);
    }

    void pluginMetaData()
    {
        // The macro has to expand to a string literal, because it is joined with the file name at
        // compile time.
        const ZPluginMetaData meta(QStringLiteral(ZVELM_TEST_DATA_DIR "/plugin.json"));
        QVERIFY(meta.isValid());
        QCOMPARE(meta.pluginId(), QStringLiteral("spellcheck"));
        QCOMPARE(meta.name(), QStringLiteral("Spell Checker"));
        QCOMPARE(meta.version(), QStringLiteral("1.2.3"));
        QCOMPARE(meta.website(), QStringLiteral("https://example.org/spell"));
        QCOMPARE(meta.iconName(), QStringLiteral("tools-check-spelling"));
        QCOMPARE(meta.copyrightText(), QStringLiteral("Copyright 2026 The Spell Team"));
        QCOMPARE(meta.extraInformation(), QStringLiteral("Uses a word list"));
        QCOMPARE(meta.license(), QStringLiteral("LGPL-2.1-or-later"));
        // The file holds the licence as a keyword, so this checks that it can be handed to
        // byKeyword as it stands.
        QCOMPARE(ZAboutLicense::byKeyword(meta.license()).key(), ZAboutLicense::LGPL_V2_1);
        QCOMPARE(meta.authors().size(), 2);
        QCOMPARE(meta.authors().first().task(), QStringLiteral("Maintainer"));
        QCOMPARE(meta.authors().first().ocsUsername(), QStringLiteral("ada"));
        QCOMPARE(meta.authors().first().webAddress(), QStringLiteral("https://ada.example.org"));
        QCOMPARE(meta.translators().size(), 1);
        QCOMPARE(meta.translators().first().emailAddress(), QStringLiteral("tom@example.org"));
        QCOMPARE(meta.otherContributors().size(), 1);
        // A list of languages in order of preference, separated by colons: first de_DE, then plain
        // de.
        qputenv("LANGUAGE", "de_DE:de");
        // The object was loaded before the language changed. Getting the German name shows that
        // the translation is chosen on each call and not when the file is read.
        QCOMPARE(meta.name(), QStringLiteral("Rechtschreibprüfung"));
        QCOMPARE(meta.description(), QStringLiteral("Prüft die Rechtschreibung"));
        // Translation reaches into the nested entries: the author's name changes as well, not just
        // the top-level fields.
        QCOMPARE(meta.authors().first().name(), QStringLiteral("Ada Autorin"));
    }

    // The two rows fail at different stages, one when parsing and one when opening the file, and
    // each has its own warning.
    void invalidPluginMetaData_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("warning");
        QTest::newRow("broken JSON") << QStringLiteral(ZVELM_TEST_DATA_DIR "/plugin-broken.json")
                                     << QStringLiteral("Invalid plugin metadata");
        QTest::newRow("missing file") << QStringLiteral("/nonexistent/plugin.json")
                                      << QStringLiteral("Cannot read the plugin metadata file");
    }
    void invalidPluginMetaData()
    {
        QFETCH(QString, file);
        QFETCH(QString, warning);
        // Registered before the object is made, because the constructor reads the file and issues
        // the warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        const ZPluginMetaData meta(file);
        QVERIFY(!meta.isValid());
        // The accessors of an invalid object still work and return empty values, so callers may
        // read them without checking isValid() first.
        QVERIFY(meta.name().isEmpty());
        QVERIFY(meta.authors().isEmpty());
        QVERIFY(!ZPluginMetaData().isValid());
    }
};

ZVELM_TEST_MAIN(AboutDataTest)
#include "tst_aboutdata.moc"
