/*
 * Checks how ZVelmClient picks one XML GUI description out of several copies by version number,
 * and what it does with an older user copy when an installed one is newer. The tests write small
 * documents into the user data folder and the sandbox, pass the paths in order of preference, then
 * compare the returned path, the returned text and the files left on disk. Those files are the
 * state the tests share, so cleanup() removes them between runs. Later tests follow the carrying
 * of user shortcuts and toolbars, the backup file, a failed write, and finally the same path
 * through a client object.
 */
#include "zvelmtest.h"

#include "domcanonical.h"

#include <zvelmclient.h>

#include <QDir>
#include <QStandardPaths>

#include <csignal>
#include <sys/resource.h>

namespace
{
// The testapp folder has to agree with the application name set in initTestCase(), since
// clientLoadsCarriedDocument() names the file only as app.rc.
QString userFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/zvelm5/testapp/app.rc");
}

// The folder is relative to the sandbox root. With the default, the file lands in usr/share;
// choice() passes opt/s1, opt/s2 and so on to get several installed copies side by side.
QString installedFile(const QString &folder = QStringLiteral("usr/share"))
{
    return ZVelmTest::sandboxRoot() + QLatin1Char('/') + folder + QStringLiteral("/zvelm5/testapp/app.rc");
}

// Returns the path so that a call can stand directly in a candidate list. A failed write gives a
// null string, which then shows up as a mismatch in the caller's path comparison.
QString write(const QString &path, const QString &content)
{
    return ZVelmTest::writeFile(path, content.toUtf8()) ? path : QString();
}

// Version 4 beats the version 3 user copies below. file_save clashes with a user shortcut in some
// tests, while file_open has no user counterpart and so shows that installed entries survive.
const char s_installedV4[] = R"(<!DOCTYPE gui SYSTEM "zembedui.dtd">
<gui name="app" version="4">
 <MenuBar><Menu name="file"><Action name="file_new"/></Menu></MenuBar>
 <ToolBar name="mainToolBar"><Action name="file_new"/></ToolBar>
 <ActionProperties>
  <Action name="file_save" shortcut="Ctrl+S"/>
  <Action name="file_open" shortcut="Ctrl+O"/>
 </ActionProperties>
</gui>
)";
} // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, if there is one.
class ZVelmVersionsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("testapp")); }

    // Qt Test calls this after each test function and after each data row, so a rewritten user
    // file or a .backup from one row can't influence the next.
    void cleanup()
    {
        const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
        QDir(data).removeRecursively();
        QDir(ZVelmTest::sandboxRoot() + QStringLiteral("/usr/share")).removeRecursively();
        QDir(ZVelmTest::sandboxRoot() + QStringLiteral("/opt")).removeRecursively();
        // The data folder itself was deleted above, so it is created again, empty, for the next
        // run.
        QDir().mkpath(data);
    }

    void findVersionNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("root attribute") << "<gui name=\"a\" version=\"12\"/>"
                                        << "12";
        QTest::newRow("document type line anchors") << "<!DOCTYPE gui>\n<gui name=\"a\" version=\"3\"/>"
                                                    << "3";
        // The declaration holds the first version in the text, so a search that didn't start at
        // the gui tag would return 1.0 instead of 5.
        QTest::newRow("xml declaration is not the document's")
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gui version=\"5\"/>"
            << "5";
        QTest::newRow("any case") << "<GUI VERSION=\"9\"/>"
                                  << "9";
        QTest::newRow("spaces around the equals sign") << "<gui version \n= \t\"7\"/>"
                                                       << "7";
        // A single-quoted value doesn't count, but the search goes on past it, even into another
        // element: 3 is skipped and the 4 of x is returned.
        QTest::newRow("single quotes move on") << "<gui version='3'><x version=\"4\"/></gui>"
                                               << "4";
        QTest::newRow("single quotes only") << "<gui version='3'/>" << QString();
        QTest::newRow("no gui") << "<menu version=\"3\"/>" << QString();
        QTest::newRow("no tag") << "gui version=\"3\"" << QString();
        QTest::newRow("no equals sign") << "<gui version \"3\"/>" << QString();
        // Here the word is followed by a quote, not an equals sign. That ends the search with a
        // null result, unlike the single-quote case above, and the later version 2 is not found.
        QTest::newRow("word version elsewhere first") << "<gui name=\"version\" version=\"2\"/>" << QString();
        QTest::newRow("empty value") << "<gui version=\"\"/>" << QString();
        // The value must be a number as a whole; the leading 1 is not taken on its own.
        QTest::newRow("not a number") << "<gui version=\"1a\"/>" << QString();
        QTest::newRow("cut off") << "<gui version=\"12" << QString();
        QTest::newRow("empty text") << QString() << QString();
    }

    void findVersionNumber()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString version = ZVelmClient::findVersionNumber(text);
        QCOMPARE(version, expected);
        // QCOMPARE treats a null and an empty QString as equal, so this separate check is what
        // pins that a failed search returns null.
        QCOMPARE(version.isNull(), expected.isNull());
    }

    void choice_data()
    {
        QTest::addColumn<QStringList>("versions"); // per candidate: "u" user copy or "s<n>" installed, then version
        QTest::addColumn<int>("chosen");

        QTest::newRow("single candidate") << QStringList{"s1:"} << 0;
        QTest::newRow("user copy newest") << QStringList{"u:5", "s1:4"} << 0;
        QTest::newRow("equal versions keep the first") << QStringList{"u:4", "s1:4"} << 0;
        QTest::newRow("no versions at all") << QStringList{"s1:", "s2:"} << 0;
        // A missing version and version 0 rank the same, so the first candidate stays chosen, as
        // in any tie.
        QTest::newRow("version 0 never wins") << QStringList{"s1:", "s2:0"} << 0;
        // The versions are 1, 5 and 5: index 1 is the first to reach the highest value, and the
        // equal one at index 2 doesn't replace it.
        QTest::newRow("earliest of the highest") << QStringList{"s1:1", "s2:5", "s3:5"} << 1;
        // Carrying applies to a user copy standing first. Here the first candidate is an installed
        // one, so the newer file is returned untouched.
        QTest::newRow("first not a user copy: newest taken as it is") << QStringList{"s1:2", "s2:3"} << 1;
    }

    void choice()
    {
        QFETCH(QStringList, versions);
        QFETCH(int, chosen);

        QStringList files;
        for (const QString &entry : qAsConst(versions)) {
            // An entry such as "s2:5" splits into the place "s2" and the version "5"; "s1:" leaves
            // the version empty, and the document then gets no version attribute.
            const QString where = entry.section(QLatin1Char(':'), 0, 0);
            const QString version = entry.section(QLatin1Char(':'), 1);
            const QString path
                = where == QLatin1String("u") ? userFile() : installedFile(QStringLiteral("opt/") + where);
            const QString attribute = version.isEmpty() ? QString() : QStringLiteral(" version=\"%1\"").arg(version);
            // The place goes into the name attribute, so documents with equal versions still
            // differ and the content check can tell which one was read.
            files << write(
                path, QStringLiteral("<gui name=\"%1\"%2><ToolBar name=\"t\"/></gui>").arg(where, attribute));
        }
        QString content;
        QCOMPARE(ZVelmClient::findMostRecentXMLFile(files, content), files.at(chosen));
        QCOMPARE(content, QString::fromUtf8(ZVelmTest::readFile(files.at(chosen))));
        // nothing was carried or set aside
        QVERIFY(!QFile::exists(userFile() + QStringLiteral(".backup")));
    }

    // The user's version 3 loses to 4, yet the user's path is returned, because the merged
    // document is stored there. The user's menu, the scheme attribute and the nameless action are
    // dropped. The two edit_cut entries become one, with the icon of the first and the shortcut of
    // the second, and Ctrl+Shift+S replaces the installed Ctrl+S.
    void newerInstalledCopyTakesUserProperties()
    {
        const QString user = write(userFile(), QStringLiteral(R"(<gui name="app" version="3">
 <MenuBar><Menu name="file"><Action name="file_old"/></Menu></MenuBar>
 <ActionProperties scheme="Default">
  <Action name="file_save" shortcut="Ctrl+Shift+S"/>
  <action name="edit_cut" icon="cut-icon" shortcut="Shift+Del"/>
  <Action name="edit_cut" shortcut="Ctrl+X"/>
  <Action shortcut="Ctrl+Q"/>
 </ActionProperties>
</gui>)"));
        const QString installed = write(installedFile(), QString::fromUtf8(s_installedV4));

        QString content;
        QCOMPARE(ZVelmClient::findMostRecentXMLFile({user, installed}, content), user);
        const QString expected = QStringLiteral(R"(<gui name="app" version="4">
 <MenuBar><Menu name="file"><Action name="file_new"/></Menu></MenuBar>
 <ToolBar name="mainToolBar"><Action name="file_new"/></ToolBar>
 <ActionProperties>
  <Action name="file_open" shortcut="Ctrl+O"/>
  <Action name="edit_cut" icon="cut-icon" shortcut="Ctrl+X"/>
  <Action name="file_save" shortcut="Ctrl+Shift+S"/>
 </ActionProperties>
</gui>)");
        QCOMPARE(canonicalText(content), canonicalText(expected));
        // the per-user file now holds the new version, with one space of indentation
        const QString stored = QString::fromUtf8(ZVelmTest::readFile(user));
        // An exact comparison, not a canonical one: the text handed back must be what the next
        // start will read from disk.
        QCOMPARE(stored, content);
        QVERIFY(stored.contains(QLatin1String("\n <MenuBar>")));
        QCOMPARE(ZVelmClient::findVersionNumber(stored), QStringLiteral("4"));

        // next start: the copies tie and the user's stands first
        QString again;
        QCOMPARE(ZVelmClient::findMostRecentXMLFile({user, installed}, again), user);
        QCOMPARE(again, stored);
    }

    // The user has toolbars a, then b, and they come out as b, a, as if each were put directly
    // behind the same element. The user's a replaces the installed a, so "old" disappears, while c
    // stays. An empty ActionProperties appears although neither copy has one; with an empty root
    // it comes before the toolbars.
    void userToolBarsAreCarriedInReverse_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("expected");

        QTest::newRow("after the menu bar")
            << "<gui name=\"app\" version=\"2\"><MenuBar/><ToolBar name=\"a\"><Action name=\"old\"/></ToolBar>"
               "<ToolBar name=\"c\"/></gui>"
            << "<gui name=\"app\" version=\"2\"><MenuBar/><toolbar name=\"b\"><Action name=\"mine_b\"/></toolbar>"
               "<ToolBar name=\"a\" noMerge=\"1\"><Action name=\"mine_a\"/></ToolBar><ToolBar name=\"c\"/>"
               "<ActionProperties/></gui>";
        QTest::newRow("no menu bar: after the first element")
            << "<gui name=\"app\" version=\"2\"><StatusBar/><Menu name=\"m\"/></gui>"
            << "<gui name=\"app\" version=\"2\"><StatusBar/><toolbar name=\"b\"><Action name=\"mine_b\"/></toolbar>"
               "<ToolBar name=\"a\" noMerge=\"1\"><Action name=\"mine_a\"/></ToolBar><Menu name=\"m\"/>"
               "<ActionProperties/></gui>";
        QTest::newRow("empty root")
            << "<gui name=\"app\" version=\"2\"></gui>"
            << "<gui name=\"app\" version=\"2\"><ActionProperties/><toolbar name=\"b\"><Action name=\"mine_b\"/>"
               "</toolbar><ToolBar name=\"a\" noMerge=\"1\"><Action name=\"mine_a\"/></ToolBar></gui>";
    }

    void userToolBarsAreCarriedInReverse()
    {
        QFETCH(QString, installed);
        QFETCH(QString, expected);

        // no version: the user's copy counts as older than any numbered one
        const QString user = write(userFile(),
            QStringLiteral("<gui name=\"app\"><MenuBar/>"
                           "<ToolBar name=\"a\" noMerge=\"1\"><Action name=\"mine_a\"/></ToolBar>"
                           "<toolbar name=\"b\"><Action name=\"mine_b\"/></toolbar></gui>"));
        QString content;
        QCOMPARE(ZVelmClient::findMostRecentXMLFile({user, write(installedFile(), installed)}, content), user);
        QCOMPARE(canonicalText(content), canonicalText(expected));
    }

    // Both copies are version 3, older than the installed 4, and give nothing to carry: the first
    // has an action without a name and no toolbar, the second lacks its closing tags.
    void obsoleteUserCopyIsSetAside_data()
    {
        QTest::addColumn<QString>("userContent");
        QTest::newRow("nothing of the user's") << "<gui name=\"app\" version=\"3\"><MenuBar/>"
                                                  "<ActionProperties><Action shortcut=\"x\"/></ActionProperties></gui>";
        QTest::newRow("unparsable") << "<gui name=\"app\" version=\"3\"><MenuBar>";
    }

    void obsoleteUserCopyIsSetAside()
    {
        QFETCH(QString, userContent);
        const QString user = write(userFile(), userContent);
        const QString installed = write(installedFile(), QString::fromUtf8(s_installedV4));

        QString content;
        QCOMPARE(ZVelmClient::findMostRecentXMLFile({user, installed}, content), installed);
        // With nothing merged, the installed text comes back unchanged, including its document
        // type line.
        QCOMPARE(content, QString::fromUtf8(s_installedV4));
        QVERIFY(!QFile::exists(user));
        QCOMPARE(QString::fromUtf8(ZVelmTest::readFile(user + QStringLiteral(".backup"))), userContent);
    }

    // When the .backup name is taken, the user file stays where it is and the earlier backup keeps
    // its content; the installed copy is still the one chosen.
    void existingBackupIsNotOverwritten()
    {
        const QString old = QStringLiteral("<gui name=\"app\" version=\"3\"/>");
        const QString user = write(userFile(), old);
        write(user + QStringLiteral(".backup"), QStringLiteral("earlier backup"));
        const QString installed = write(installedFile(), QString::fromUtf8(s_installedV4));

        QString content;
        QCOMPARE(ZVelmClient::findMostRecentXMLFile({user, installed}, content), installed);
        QCOMPARE(QString::fromUtf8(ZVelmTest::readFile(user)), old);
        QCOMPARE(ZVelmTest::readFile(user + QStringLiteral(".backup")), QByteArray("earlier backup"));
    }

    void failedRewriteKeepsUserCopy()
    {
        const QByteArray old = "<gui name=\"app\" version=\"1\"><ActionProperties>"
                               "<Action name=\"file_save\" shortcut=\"Ctrl+Shift+S\"/></ActionProperties></gui>";
        QVERIFY(ZVelmTest::writeFile(userFile(), old));
        QString big = QStringLiteral("<gui name=\"app\" version=\"2\"><MenuBar>");
        // Two hundred entries of at least 25 characters make over 5000 bytes, well beyond the 1024
        // allowed below, so storing the merged document must fail.
        for (int i = 0; i < 200; ++i) {
            big += QStringLiteral("<Action name=\"action_%1\"/>").arg(i);
        }
        big += QStringLiteral("</MenuBar></gui>");
        const QString installed = write(installedFile(), big);

        QString content;
        QString chosen;
        // Has to be registered before the call that logs it. Qt Test also fails the test if the
        // message never arrives, so this checks that the failure is reported.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("Could not write to ") + userFile()));
        {
            // The inner block ends the limit's lifetime before the checks. The installed file was
            // written earlier, since it would not fit under the limit either.
            ZVelmTest::FileSizeLimit limit(1024);
            chosen = ZVelmClient::findMostRecentXMLFile({userFile(), installed}, content);
        }
        // this run still uses the carried document; the stored copy is intact for the next one
        QCOMPARE(chosen, userFile());
        QVERIFY(content.contains(QLatin1String("Ctrl+Shift+S")));
        // action_199 is the last entry, so finding it shows that the returned text was not cut
        // short along with the write.
        QVERIFY(content.contains(QLatin1String("action_199")));
        QCOMPARE(ZVelmTest::readFile(userFile()), old);
    }

    // Both files must exist before setXMLFile(), which gets a bare file name and leaves finding
    // and ordering the copies to the client.
    void clientLoadsCarriedDocument()
    {
        write(userFile(),
            QStringLiteral("<gui name=\"app\" version=\"3\"><ActionProperties>"
                           "<Action name=\"file_save\" shortcut=\"Ctrl+Shift+S\"/>"
                           "</ActionProperties></gui>"));
        write(installedFile(), QString::fromUtf8(s_installedV4));

        ZVelmClient client;
        client.setXMLFile(QStringLiteral("app.rc"));
        const QDomElement root = client.domDocument().documentElement();
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("4"));
        const QDomElement properties = root.firstChildElement(QStringLiteral("ActionProperties"));
        QStringList entries;
        for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            entries << e.attribute(QStringLiteral("name")) + QLatin1Char('=') + e.attribute(QStringLiteral("shortcut"));
        }
        // file_save appears once, with the user's shortcut, behind the untouched file_open: the
        // installed Ctrl+S entry was replaced, not joined by a second one.
        QCOMPARE(entries, (QStringList{QStringLiteral("file_open=Ctrl+O"), QStringLiteral("file_save=Ctrl+Shift+S")}));
    }
};

// The moc file is included after this because the Q_OBJECT class is declared in a .cpp file, not
// in a header.
ZVELM_TEST_MAIN(ZVelmVersionsTest)
#include "tst_zvelmversions.moc"
