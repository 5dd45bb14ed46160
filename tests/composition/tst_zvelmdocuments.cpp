/*
 * Tests how interface documents are located, read, parsed, saved and edited through ZVelmFactory,
 * ZVelmClient and VeskoPrivate::parseDocument, and pins the content of the built-in standards
 * document. A method ending in _data() fills a table, and the test of the same name runs once for
 * each row and compares the outcome with the row's columns. The tests plant files below a user and
 * a system data folder and share process-wide state: the application name, the current shortcut
 * scheme, the standard-paths test mode and the application translation domain. cleanup() runs
 * after every row and resets the folders, the scheme and the test mode, while translationDomains()
 * restores the domain itself.
 */
#include "zvelmtest.h"

#include "domcanonical.h"

#include <zconfiggroup.h>
#include <zlocalizedstring.h>
#include <zsharedconfig.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>

#include "zvelmdocument_p.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace
{
// Asks QStandardPaths on each call rather than caching the path, so the result follows a change of
// the test mode.
QString userDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// The folder where tests plant files that stand for an installed, system-wide copy. It must lie
// inside the sandbox because cleanup() deletes it recursively.
QString systemData()
{
    return ZVelmTest::sandboxRoot() + QStringLiteral("/usr/share");
}

// The children of a container written the short way: an action by its name,
// "|" a separator, "+x" a MergeLocal named x, "+" an unnamed one, "*x" a Merge.
QString tokens(const QDomElement &container)
{
    // Looks at direct children and does not descend, so a submenu shows up as "menu:" and its
    // name. For example, an Action "a", a Separator and a MergeLocal without a name give "a, |,
    // +".
    QStringList out;
    for (QDomElement e = container.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        const QString name = e.attribute(QStringLiteral("name"));
        if (tag == QLatin1String("Action")) {
            out << name;
        } else if (tag == QLatin1String("Separator")) {
            out << QStringLiteral("|");
        } else if (tag == QLatin1String("MergeLocal")) {
            out << QLatin1Char('+') + name;
        } else if (tag == QLatin1String("Merge")) {
            out << QLatin1Char('*') + name;
        } else if (tag == QLatin1String("Menu")) {
            out << QStringLiteral("menu:") + name;
        } else if (tag != QLatin1String("text")) {
            // A "text" child is left out because titles are checked separately. An unexpected tag
            // is written as "?tag", so it breaks the comparison instead of going unnoticed.
            out << QStringLiteral("?") + tag;
        }
    }
    return out.join(QStringLiteral(", "));
}

// Parses with Qt's own setContent() instead of going through ZVelmClient, so the tests see the
// document as it is stored, before a client can fill in translation domains.
QDomDocument standardsDocument()
{
    QDomDocument doc;
    doc.setContent(ZVelmFactory::readConfigFile(QStringLiteral(":/zvelm5/ui_standards.rc")));
    return doc;
}

QDomElement standardMenu(const QDomDocument &doc, const QString &name)
{
    // Searches the Menu elements directly below the first MenuBar; nested menus are not
    // considered. With no match the result is a null element, which the caller has to check.
    const QDomElement menuBar = doc.documentElement().firstChildElement(QStringLiteral("MenuBar"));
    for (QDomElement e = menuBar.firstChildElement(QStringLiteral("Menu")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("Menu"))) {
        if (e.attribute(QStringLiteral("name")) == name) {
            return e;
        }
    }
    return QDomElement();
}

class TitleClient : public ZVelmClient
{
};
} // namespace

// QtTest finds the tests through the private slots and pairs a test with its table by name, so
// renaming foo() means renaming foo_data() too.
class ZVelmDocumentsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests. The name matters for calls without a component argument: they
    // are expected to use the folder "zvelm5/testapp".
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("testapp")); }

    // QtTest calls this after every test function and after every row of a data-driven one, also
    // when the row failed.
    void cleanup()
    {
        // Both trees are removed and created again empty, so a file planted by one row cannot
        // satisfy the lookup of the next one.
        QDir(userDataDir()).removeRecursively();
        QDir(systemData()).removeRecursively();
        QDir().mkpath(userDataDir());
        QDir().mkpath(systemData());
        // actionPropertiesElement() writes this entry. If it stayed, the rows with an empty scheme
        // would no longer resolve to "Default".
        ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"))
            .deleteEntry(QStringLiteral("Current Scheme"));
        // standardsXmlFileLocation() switches the test mode on. Resetting it here also covers the
        // case where a comparison there returns early.
        QStandardPaths::setTestModeEnabled(false);
    }

    // Together the rows fix the search order: the user's zvelm5 folder, the system zvelm5 folder,
    // the built-in resource, then the deprecated component folder and last the deprecated bare
    // name. An entry is "U:" or "S:" plus a path relative to the user or system data folder; "R:"
    // stands for a built-in resource.
    void readConfigFile_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("deprecated");

        const QString user = QStringLiteral("U:zvelm5/testapp/a.rc");
        const QString system = QStringLiteral("S:zvelm5/testapp/a.rc");
        const QString oldComponent = QStringLiteral("S:testapp/a.rc");
        const QString oldBare = QStringLiteral("S:a.rc");
        QTest::newRow("user copy before system copy") << QStringList{system, user} << user << false;
        QTest::newRow("system copy") << QStringList{system} << system << false;
        QTest::newRow("installed before deprecated") << QStringList{oldComponent, oldBare, system} << system << false;
        QTest::newRow("deprecated component folder") << QStringList{oldBare, oldComponent} << oldComponent << true;
        QTest::newRow("deprecated bare name") << QStringList{oldBare} << oldBare << true;
        QTest::newRow("built-in before deprecated")
            << QStringList{oldComponent} << QStringLiteral("R:builtin.rc") << false;
    }

    void readConfigFile()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        QFETCH(bool, deprecated);

        // Strips the two-character prefix and puts the matching root in front:
        // "U:zvelm5/testapp/a.rc" becomes userDataDir() + "/zvelm5/testapp/a.rc". Whatever does
        // not start with "U:" lands in the system folder.
        const auto pathOf = [](const QString &entry) -> QString {
            const QString rel = entry.mid(2);
            return (entry.startsWith(QLatin1String("U:")) ? userDataDir() : systemData()) + QLatin1Char('/') + rel;
        };
        for (const QString &entry : qAsConst(files)) {
            // Each file holds its own entry string as content, so the text read back tells which
            // of the copies was chosen.
            QVERIFY(ZVelmTest::writeFile(pathOf(entry), entry.toUtf8()));
        }
        // An "R:" entry occurs just as an expected value and no file is written for it. It selects
        // the file name to ask for and how the result is checked.
        const bool builtin = expected.startsWith(QLatin1String("R:"));
        const QString file = builtin ? QStringLiteral("builtin.rc") : QStringLiteral("a.rc");
        if (builtin) {
            // the deprecated copy must be named like the built-in one to compete with it
            QVERIFY(QFile::rename(pathOf(files.first()), systemData() + QStringLiteral("/testapp/builtin.rc")));
        }
        // The expectation must be registered before the call that emits the warning. QtTest fails
        // the test if an announced message does not arrive, so this also proves that the warning
        // is given.
        if (deprecated) {
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^ZVELM file found at deprecated location .*")));
        }
        const QString text = ZVelmFactory::readConfigFile(file, QStringLiteral("testapp"));
        // The planted copy contains nothing but its entry string, so finding the name attribute
        // shows that the text came from the resource and not from the deprecated file.
        if (builtin) {
            QVERIFY(text.contains(QLatin1String("name=\"testapp\"")));
        } else {
            QCOMPARE(text, expected);
        }
    }

    void readConfigFileMissing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("relative") << QStringLiteral("nothing.rc");
        QTest::newRow("absolute") << QStringLiteral("/nonexistent/dir/nothing.rc");
    }

    void readConfigFileMissing()
    {
        QFETCH(QString, file);
        // The message has to repeat the name exactly as it was passed in: a relative name is not
        // expanded to one of the searched paths.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("No such XML file ") + file));
        const QString text = ZVelmFactory::readConfigFile(file);
        // Stricter than isEmpty(): a string that is empty but not null would fail, so callers can
        // tell a missing file from an empty one.
        QVERIFY(text.isNull());
    }

    void readConfigFileUsesApplicationNameForEmptyComponent()
    {
        // The file lies in the folder named after the application, and the call below passes no
        // component. It can be found only if the application name takes the place of the empty
        // component.
        QVERIFY(ZVelmTest::writeFile(userDataDir() + QStringLiteral("/zvelm5/testapp/own.rc"), "own"));
        QCOMPARE(ZVelmFactory::readConfigFile(QStringLiteral("own.rc")), QStringLiteral("own"));
    }

    void saveAndReadRoundTripKeepsNonAsciiTitles()
    {
        // The sample mixes an escaped ampersand, an en dash, umlauts, a check mark and Japanese
        // characters, so a detour through a narrower encoding than UTF-8 would lose something.
        const QString xml = QStringLiteral(
            "<gui name=\"testapp\" version=\"3\"><MenuBar><Menu name=\"file\"><text>&amp;Datei – Größe ✓</text>"
            "</Menu></MenuBar><ToolBar name=\"Ansicht\"><text>Überblick 日本</text></ToolBar></gui>");
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));

        // The component "other" differs from the application name, so the path checked below
        // proves that the argument decides the folder.
        QVERIFY(ZVelmFactory::saveConfigFile(doc, QStringLiteral("roundtrip.rc"), QStringLiteral("other")));
        const QString path = userDataDir() + QStringLiteral("/zvelm5/other/roundtrip.rc");
        QVERIFY(QFile::exists(path));
        // stored as UTF-8 with one space of indentation
        const QByteArray raw = ZVelmTest::readFile(path);
        // Compares raw bytes, so it would also catch characters stored as numeric references,
        // which reading the file back through a parser would hide.
        QVERIFY(raw.contains(QStringLiteral("Größe ✓").toUtf8()));
        QVERIFY(raw.contains("\n <MenuBar>"));

        const QString back = ZVelmFactory::readConfigFile(QStringLiteral("roundtrip.rc"), QStringLiteral("other"));
        // Saving adds line breaks and indentation, so the two texts differ as strings. Both go
        // through canonicalText() to compare the documents instead.
        QCOMPARE(canonicalText(back), canonicalText(xml));
    }

    void saveConfigFileAbsolutePath()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<gui name=\"x\"/>")));
        // The test does not create these folders, so a successful save means that saveConfigFile()
        // makes the missing parents. No component is given, as the absolute path is used as it is.
        const QString path = ZVelmTest::sandboxRoot() + QStringLiteral("/some/new/dir/x.rc");
        QVERIFY(ZVelmFactory::saveConfigFile(doc, path));
        QCOMPARE(canonicalText(QString::fromUtf8(ZVelmTest::readFile(path))), canonicalDocument(doc));
    }

    void saveConfigFileFailureKeepsOldFile()
    {
        const QString path = userDataDir() + QStringLiteral("/zvelm5/testapp/full.rc");
        const QByteArray old = "<gui name=\"testapp\"><ActionProperties><Action name=\"a\" shortcut=\"Ctrl+A\"/>"
                               "</ActionProperties></gui>";
        // The old file is written before the size limit applies and is the reference for the check
        // that a failed save leaves it alone.
        QVERIFY(ZVelmTest::writeFile(path, old));

        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("gui"));
        doc.appendChild(root);
        // One element takes at least 32 characters, as in <Action name="action_number_0"/>, so 500
        // of them need more than 16000 bytes. That is far beyond the limit of 1024 bytes, and the
        // save has to fail partway.
        for (int i = 0; i < 500; ++i) {
            QDomElement action = doc.createElement(QStringLiteral("Action"));
            action.setAttribute(QStringLiteral("name"), QStringLiteral("action_number_%1").arg(i));
            root.appendChild(action);
        }

        // The message carries the bare file name given to saveConfigFile(), not the full path it
        // resolves to.
        QTest::ignoreMessage(QtCriticalMsg, "Could not write to full.rc");
        // Starts as true so that the check below passes only if saveConfigFile() really returned
        // false.
        bool saved = true;
        {
            // The extra braces end the lifetime of the limit right after the save, before the
            // results are checked and the file is read back.
            ZVelmTest::FileSizeLimit limit(1024);
            saved = ZVelmFactory::saveConfigFile(doc, QStringLiteral("full.rc"));
        }
        QVERIFY(!saved);
        // Byte equality rules out both a truncated file and one that was partly overwritten, so
        // new content may replace the old file only once it is written completely.
        QCOMPARE(ZVelmTest::readFile(path), old);
        // no temporary file is left behind
        QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("full.rc")});
    }

    void saveConfigFileWithoutName()
    {
        QDomDocument doc;
        // The message ends after "to " because the file name is empty. Without a name the save
        // must report failure instead of choosing a file itself.
        QTest::ignoreMessage(QtCriticalMsg, "Could not write to ");
        QVERIFY(!ZVelmFactory::saveConfigFile(doc, QString()));
    }

    // childCount tells finding from creating: it stays the same when an existing element is
    // returned and grows by one when a new one is appended. With "Emacs" current and just a
    // "Default" element present, the count goes from 1 to 2.
    void actionPropertiesElement_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("expectedIndex"); // position among the root's children, -1: created
        QTest::addColumn<int>("childCount"); // root children afterwards

        // An element without a scheme attribute counts as belonging to "Default", and so does a
        // configuration without a current scheme. The index is 1 because MenuBar comes first.
        QTest::newRow("no scheme means Default")
            << QStringLiteral("<gui><MenuBar/><ActionProperties/></gui>") << QString() << 1 << 2;
        QTest::newRow("explicit Default") << QStringLiteral("<gui><ActionProperties scheme=\"Default\"/></gui>")
                                          << QStringLiteral("Default") << 0 << 1;
        QTest::newRow("name in any case") << QStringLiteral("<gui><actionproperties/></gui>") << QString() << 0 << 1;
        QTest::newRow("other scheme current: created")
            << QStringLiteral("<gui><ActionProperties scheme=\"Default\"/></gui>") << QStringLiteral("Emacs") << -1
            << 2;
        // The first element has no scheme and so belongs to "Default". It must be passed over for
        // the second one, and nothing is added.
        QTest::newRow("scheme element found among several")
            << QStringLiteral("<gui><ActionProperties/><ActionProperties scheme=\"Emacs\"/></gui>")
            << QStringLiteral("Emacs") << 1 << 2;
        QTest::newRow("none: created") << QStringLiteral("<gui><MenuBar/></gui>") << QString() << -1 << 2;
    }

    void actionPropertiesElement()
    {
        QFETCH(QString, xml);
        QFETCH(QString, scheme);
        QFETCH(int, expectedIndex);
        QFETCH(int, childCount);

        // An empty scheme means the entry is not written at all, which relies on cleanup() having
        // removed the one from an earlier row.
        if (!scheme.isEmpty()) {
            ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
            group.writeEntry(QStringLiteral("Current Scheme"), scheme);
        }
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        const QDomElement found = ZVelmFactory::actionPropertiesElement(doc);
        QVERIFY(!found.isNull());
        const QDomNodeList children = doc.documentElement().childNodes();
        QCOMPARE(children.count(), childCount);
        if (expectedIndex >= 0) {
            // QDomElement compares by node identity, not by content, so this proves that the
            // returned element is the one in the tree and that edits through it change the
            // document.
            QCOMPARE(found, children.item(expectedIndex).toElement());
        } else {
            // A created element is appended as the last child of the root and carries its scheme
            // explicitly, even when that is "Default".
            QCOMPARE(found, doc.documentElement().lastChildElement());
            QCOMPARE(found.tagName(), QStringLiteral("ActionProperties"));
            QCOMPARE(found.attribute(QStringLiteral("scheme")), scheme.isEmpty() ? QStringLiteral("Default") : scheme);
        }
    }

    void findActionByName()
    {
        QDomDocument doc;
        QVERIFY(doc.setContent(QStringLiteral("<gui><ActionProperties><Action name=\"a\"/><Other name=\"b\"/>"
                                              "</ActionProperties></gui>")));
        QDomElement properties = doc.documentElement().firstChildElement();

        // The match goes by the name attribute alone; the tag "Other" is accepted as well as
        // "Action".
        QCOMPARE(
            ZVelmFactory::findActionByName(properties, QStringLiteral("b"), false).tagName(), QStringLiteral("Other"));
        // With the last argument false, a missing name yields a null element and leaves the
        // document unchanged. The count at the end relies on that.
        QVERIFY(ZVelmFactory::findActionByName(properties, QStringLiteral("c"), false).isNull());

        const QDomElement created = ZVelmFactory::findActionByName(properties, QStringLiteral("c"), true);
        QCOMPARE(created.tagName(), QStringLiteral("Action"));
        QCOMPARE(created.attribute(QStringLiteral("name")), QStringLiteral("c"));
        // Asking again with creation allowed must return the node made above, not a second one.
        // The final count of 3 is the two original children plus that single new one.
        QCOMPARE(ZVelmFactory::findActionByName(properties, QStringLiteral("c"), true), created);
        QCOMPARE(properties.childNodes().count(), 3);
    }

    void parseDocument_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");

        // The depth includes the root, hence depth - 1 menus. nested(3) gives
        // <gui><Menu><Menu></Menu></Menu></gui>, so the two rows at the limit differ by exactly
        // one level.
        const auto nested = [](int depth) -> QString {
            return QStringLiteral("<gui>") + QStringLiteral("<Menu>").repeated(depth - 1)
                + QStringLiteral("</Menu>").repeated(depth - 1) + QStringLiteral("</gui>");
        };
        QTest::newRow("standards-style document type")
            << QStringLiteral("<!DOCTYPE gui SYSTEM \"zembedui.dtd\">\n<gui name=\"a\"/>") << true;
        QTest::newRow("xml declaration") << QStringLiteral("<?xml version=\"1.0\"?><gui/>") << true;
        QTest::newRow("internal subset without entities")
            << QStringLiteral("<!DOCTYPE gui [ <!ELEMENT gui ANY> ]><gui/>") << true;
        // Uses the parser's own constant, so these two rows follow when the limit is changed. The
        // limit itself is still accepted; one more is refused.
        QTest::newRow("nesting at the limit") << nested(VeskoPrivate::MaxDocumentDepth) << true;
        QTest::newRow("nesting beyond the limit") << nested(VeskoPrivate::MaxDocumentDepth + 1) << false;
        // So many levels could exhaust the stack of code that recurses once per level. The row
        // expects an ordinary refusal with an error position.
        QTest::newRow("very deep nesting") << nested(200000) << false;
        // Declaring an entity is enough to have the document refused, while the row above with an
        // element declaration in the internal subset passes.
        QTest::newRow("internal entity") << QStringLiteral(
            "<!DOCTYPE gui [ <!ENTITY a \"aaaaaaaaaa\"> ]><gui><text>&a;</text></gui>")
                                         << false;
        // The expansion multiplies: a is 10 characters, b is 8 times a or 80, c is 8 times b or
        // 640, and the text with three references to c would reach 1920. More levels would grow it
        // exponentially.
        QTest::newRow("entity expansion bomb")
            << QStringLiteral("<!DOCTYPE gui [ <!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                              "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\"> ]><gui><text>&c;&c;&c;</text></gui>")
            << false;
        // The entity is declared but not referenced, so the refusal cannot depend on its use.
        QTest::newRow("parameter entity") << QStringLiteral("<!DOCTYPE gui [ <!ENTITY % p \"x\"> ]><gui/>") << false;
        QTest::newRow("unclosed element") << QStringLiteral("<gui><MenuBar></gui>") << false;
        QTest::newRow("text only") << QStringLiteral("not a document") << false;
    }

    void parseDocument()
    {
        QFETCH(QString, text);
        QFETCH(bool, accepted);

        QElapsedTimer timer;
        timer.start();
        QDomDocument doc;
        QString message;
        // Both start at -1, so the check for line >= 1 below shows that the parser really filled
        // in a position.
        int line = -1;
        int column = -1;
        QCOMPARE(VeskoPrivate::parseDocument(doc, text, &message, &line, &column), accepted);
        // A generous bound that is there for the refused rows: deep nesting and entities have to
        // be turned down early, not after all the work has been done.
        QVERIFY(timer.elapsed() < 5000);
        if (accepted) {
            QCOMPARE(doc.documentElement().tagName(), QStringLiteral("gui"));
        } else {
            // After a refusal the document must be null, without a partly built tree, and the
            // caller must get a message.
            QVERIFY(doc.isNull());
            QVERIFY(!message.isEmpty());
            QVERIFY(line >= 1);
        }
    }

    // documents read by the library come out as Qt's own DOM parser would make them
    void parsedAsQtDomParses_data()
    {
        // The rows need no expected column, because the test computes the expectation by parsing
        // the same text with QDomDocument.
        QTest::addColumn<QString>("text");
        QTest::newRow("declaration and document type") << QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE gui SYSTEM \"zembedui.dtd\">\n<gui name=\"a\"/>\n");
        QTest::newRow("standalone declaration")
            << QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><gui/>");
        QTest::newRow("comments before the document type")
            << QStringLiteral("<?xml version=\"1.0\"?>\n<!-- licence -->\n<?lint off?>\n"
                              "<!DOCTYPE gui SYSTEM \"zembedui.dtd\">\n<gui name=\"a\"/>");
        QTest::newRow("public document type")
            << QStringLiteral("<!DOCTYPE gui PUBLIC \"-//Z//DTD GUI//EN\" \"gui.dtd\"><gui/>");
        QTest::newRow("layout whitespace") << QStringLiteral("<gui>\n  <MenuBar>\n    <Menu name=\"file\"/>\n  </MenuBar>\n</gui>");
        QTest::newRow("comments and instructions") << QStringLiteral(
            "<!-- before --><gui><!-- inside --><?target some data?><MenuBar/></gui><!-- after -->");
        QTest::newRow("text with references")
            << QStringLiteral("<gui><text>&amp;File &lt;&gt; &#x263a; &#65;</text><text context=\"x\">  padded  </text></gui>");
        QTest::newRow("character data section") << QStringLiteral("<gui><text><![CDATA[<b>bold</b> & more]]></text></gui>");
        // The reference parse runs without namespace processing, so "z:Menu" has to stay a plain
        // tag name and the xmlns attribute an ordinary attribute.
        QTest::newRow("prefixed names")
            << QStringLiteral("<gui xmlns:z=\"urn:z\" z:extra=\"1\"><z:Menu z:name=\"m\"/></gui>");
        // XML turns a literal line break inside an attribute into a space but keeps one written as
        // a character reference, so the two must not be mixed up.
        QTest::newRow("newline kept by reference") << QStringLiteral("<gui><Action name=\"a&#xa;b\" text=\"&quot;q&apos;\"/></gui>");
        QTest::newRow("mixed content") << QStringLiteral("<gui><text>one <b>two</b> three</text></gui>");
    }

    void parsedAsQtDomParses()
    {
        QFETCH(QString, text);
        QDomDocument expected;
        QVERIFY(expected.setContent(text));
        QDomDocument doc;
        QVERIFY(VeskoPrivate::parseDocument(doc, text));
        // Serializing both trees compares elements, attributes, text, comments and instructions in
        // one go. The checks that follow narrow a difference in the document type down to one
        // field.
        QCOMPARE(doc.toString(1), expected.toString(1));
        QCOMPARE(doc.doctype().name(), expected.doctype().name());
        QCOMPARE(doc.doctype().systemId(), expected.doctype().systemId());
        QCOMPARE(doc.doctype().publicId(), expected.doctype().publicId());
    }

    void largeDocumentLoads()
    {
        QString xml = QStringLiteral("<gui name=\"big\"><MenuBar><Menu name=\"m\">");
        for (int i = 0; i < 60000; ++i) {
            xml += QStringLiteral("<Action name=\"action_with_a_long_name_%1\" group=\"g\"/>").arg(i);
        }
        xml += QStringLiteral("</Menu></MenuBar></gui>");
        // Each element has 51 characters plus the digits of its number, which makes about 3.3
        // million in total. The check guards the purpose of the test should someone shorten the
        // names. The tree is just four levels deep, so size is tested apart from nesting.
        QVERIFY(xml.size() > 3 * 1000 * 1000);

        ZVelmClient client;
        client.setXML(xml);
        QCOMPARE(client.domDocument().elementsByTagName(QStringLiteral("Action")).count(), 60000);
    }

    void malformedTextGivesEmptyDocument_data()
    {
        QTest::addColumn<QString>("text");
        // The elements are also left unclosed, so the text is invalid both by its depth and by its
        // missing end tags.
        QTest::newRow("deep") << QStringLiteral("<gui>") + QStringLiteral("<a>").repeated(30000);
        QTest::newRow("entity") << QStringLiteral("<!DOCTYPE gui [ <!ENTITY e \"x\"> ]><gui>&e;</gui>");
        QTest::newRow("broken") << QStringLiteral("<gui><Menu></gui>");
    }

    void malformedTextGivesEmptyDocument()
    {
        QFETCH(QString, text);
        ZVelmClient client;
        // Loads a valid document first. The null check at the end then proves that a failed
        // setXML() drops the previous document instead of keeping it.
        client.setXML(QStringLiteral("<gui name=\"before\"/>"));
        // The pattern wants digits for line and column, so a position left at -1 would not match
        // and the test would fail.
        QTest::ignoreMessage(QtCriticalMsg,
            QRegularExpression(QStringLiteral("^Error parsing XML document: .+ at line \\d+ column \\d+$")));
        client.setXML(text);
        QVERIFY(client.domDocument().isNull());
    }

    void standardsDocumentRoot()
    {
        const QDomDocument doc = standardsDocument();
        QCOMPARE(doc.doctype().name(), QStringLiteral("gui"));
        QCOMPARE(doc.doctype().systemId(), QStringLiteral("zembedui.dtd"));
        const QDomElement root = doc.documentElement();
        QCOMPARE(root.tagName(), QStringLiteral("gui"));
        QCOMPARE(root.attribute(QStringLiteral("name")), QStringLiteral("standard_containers"));
        QCOMPARE(root.attribute(QStringLiteral("version")), QStringLiteral("23"));
        // findVersionNumber() works on the text and the check above on the parsed attribute; both
        // must agree. Raising the version of the standards document means changing both
        // expectations.
        QCOMPARE(
            ZVelmClient::findVersionNumber(ZVelmFactory::readConfigFile(QStringLiteral(":/zvelm5/ui_standards.rc"))),
            QStringLiteral("23"));
        QCOMPARE(root.attribute(QStringLiteral("translationDomain")), QStringLiteral("zvelm5"));

        QStringList top;
        for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            top << e.tagName() + QLatin1Char(':') + e.attribute(QStringLiteral("name"));
        }
        // Entries are the tag, a colon and the name, so "MenuBar:" means an element without a
        // name. The order of the three containers is part of the check.
        QCOMPARE(top,
            (QStringList{
                QStringLiteral("MenuBar:"), QStringLiteral("ToolBar:mainToolBar"), QStringLiteral("StatusBar:")}));
        QVERIFY(!root.lastChildElement().hasChildNodes());

        // The order of merge points is pinned along with the menus. The lone "+" between go and
        // bookmarks is the unnamed MergeLocal.
        QCOMPARE(tokens(root.firstChildElement(QStringLiteral("MenuBar"))),
            QStringLiteral("+first_menu, menu:file, menu:game, menu:edit, menu:move, +before_view, menu:view, "
                           "+before_go, menu:go, +, menu:bookmarks, menu:tools, menu:settings, +settings_merge, "
                           "|, menu:help"));
        const QDomElement toolBar = root.firstChildElement(QStringLiteral("ToolBar"));
        // tokens() skips the title element, so the title needs this check of its own.
        QCOMPARE(toolBar.firstChildElement(QStringLiteral("text")).text(), QStringLiteral("Main Toolbar"));
        QCOMPARE(tokens(toolBar),
            QStringLiteral("file_new, file_open, file_save, file_print, file_print_preview, file_mail, |, "
                           "edit_undo, edit_redo, edit_cut, edit_copy, edit_paste, |, edit_find, view_zoom, |, "
                           "go_previous, go_next, go_home, |, +, help"));
    }

    // The content column uses the notation of tokens(). Plain string literals can be streamed into
    // these columns because QtTest stores them as QString.
    void standardsDocumentMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("content");

        QTest::newRow("file") << "file"
                              << "&File" << QString()
                              << "file_new, +new_merge, file_open, file_open_recent, +open_merge, |, file_save, "
                                 "file_save_as, file_save_all, +save_merge, file_revert, file_revert_all, "
                                 "+revert_merge, |, file_print, file_print_preview, +print_merge, file_mail, "
                                 "+mail_merge, |, +, |, file_close, file_close_all, +close_merge, |, file_quit";
        QTest::newRow("game") << "game"
                              << "&Game" << QString()
                              << "game_new, game_load, game_load_recent, game_restart, +new_merge, |, game_save, "
                                 "game_save_as, +save_merge, |, game_end, +end_merge, |, game_pause, "
                                 "game_highscores, game_clear_highscores, game_statistics, game_clear_statistics, "
                                 "game_print, game_print_preview, +misc_merge, |, +, |, game_quit";
        QTest::newRow("edit") << "edit"
                              << "&Edit" << QString()
                              << "edit_undo, edit_redo, +edit_undo_merge, |, edit_cut, edit_copy, edit_paste, "
                                 "+edit_paste_merge, edit_clear, |, edit_select_all, edit_deselect, "
                                 "+edit_select_merge, |, edit_find, edit_find_next, edit_find_prev, edit_replace, "
                                 "+edit_find_merge, |, +";
        // The one row with a context, which goes with the title for translators; in the other rows
        // the attribute is expected to be absent or empty.
        QTest::newRow("move") << "move"
                              << "&Move"
                              << "@title:menu Game move"
                              << "move_repeat, move_undo, move_redo, +move_undo_merge, |, move_roll, move_end_turn, "
                                 "+move_turn_merge, |, move_hint, move_demo, move_solve, +move_solve_merge, |, +";
        QTest::newRow("view") << "view"
                              << "&View" << QString()
                              << "view_actual_size, view_fit_to_page, view_fit_to_width, view_fit_to_height, |, "
                                 "+view_zoom_merge, view_zoom_in, view_zoom_out, view_zoom, |, view_redisplay, "
                                 "+view_redisplay_merge, |, +, |, fullscreen, +fullscreen_merge";
        QTest::newRow("go") << "go"
                            << "&Go" << QString()
                            << "go_up, go_back, go_forward, go_home, |, go_previous, go_next, go_goto_page, "
                               "go_goto_line, go_goto, |, go_first, go_last, |, go_document_back, "
                               "go_document_forward, |, +";
        QTest::newRow("bookmarks") << "bookmarks"
                                   << "&Bookmarks" << QString() << "bookmark_add, bookmark_edit, |, +";
        QTest::newRow("tools") << "tools"
                               << "&Tools" << QString() << "tools_spelling, +";
        // The one menu holding Merge elements, written with "*". Unlike a MergeLocal, they are
        // listed here by names such as ZMDIViewActions.
        QTest::newRow("settings")
            << "settings"
            << "&Settings" << QString()
            << "+, |, options_show_menubar, options_show_toolbar, *StandardToolBarMenuHandler, *ZMDIViewActions, "
               "+show_toolbar_merge, options_show_statusbar, +show_merge, |, options_save_options, "
               "options_choose_game_type, options_game_difficulty, +save_merge, |, switch_application_language, "
               "options_configure_keybinding, options_configure_toolbars, options_configure_notifications, "
               "options_configure_carddecks, options_configure_highscores, +configure_merge, options_configure";
        QTest::newRow("help") << "help"
                              << "&Help" << QString()
                              << "help_contents, help_whats_this, open_zcommand_bar, +help_whats_this_merge, |, +, "
                                 "help_show_tip, |, help_report_bug, |, help_donate, |, +about_merge, "
                                 "help_about_app, help_about_vesko";
    }

    void standardsDocumentMenus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QString, context);
        QFETCH(QString, content);

        const QDomElement element = standardMenu(standardsDocument(), menu);
        QVERIFY(!element.isNull());
        // Takes the first child whatever its tag, so the title must come before the entries.
        // tokens() would not notice a misplaced title, since it skips it anywhere.
        const QDomElement text = element.firstChildElement();
        QCOMPARE(text.tagName(), QStringLiteral("text"));
        QCOMPARE(text.text(), title);
        // A missing attribute reads as an empty string, which equals the QString() in the rows
        // without a context.
        QCOMPARE(text.attribute(QStringLiteral("context")), context);
        QCOMPARE(tokens(element), content);
    }

    void standardsXmlFileLocation()
    {
        // Computed before the test mode is switched on further down, so it still names the same
        // file when it is removed at the end.
        const QString override = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
            + QStringLiteral("/ui/ui_standards.rc");
        QCOMPARE(ZVelmClient::standardsXmlFileLocation(), QStringLiteral(":/zvelm5/ui_standards.rc"));

        // The version 99 differs from the built-in 23, so the loaded document shows by its version
        // which of the two was read.
        QVERIFY(ZVelmTest::writeFile(override, "<gui name=\"standard_containers\" version=\"99\"><MenuBar/></gui>"));
        QCOMPARE(ZVelmClient::standardsXmlFileLocation(), override);
        ZVelmClient client;
        client.loadStandardsXmlFile();
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("version")), QStringLiteral("99"));

        // tests get the built-in document whatever the user installed
        QStandardPaths::setTestModeEnabled(true);
        QCOMPARE(ZVelmClient::standardsXmlFileLocation(), QStringLiteral(":/zvelm5/ui_standards.rc"));
        // The override lies in the configuration folder, which cleanup() does not empty. Left in
        // place, it would be picked up by later tests that load the standards document.
        QFile::remove(override);
    }

    void loadStandardsXmlFileReplacesDocument()
    {
        ZVelmClient client;
        // The client starts with a different document, so the root name below shows that loading
        // replaces it completely.
        client.setXML(QStringLiteral("<gui name=\"mine\"><Menu name=\"x\"/></gui>"));
        client.loadStandardsXmlFile();
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")),
            QStringLiteral("standard_containers"));
        // titles of the standards document carry its own domain
        QCOMPARE(client.domDocument()
                     .elementsByTagName(QStringLiteral("text"))
                     .item(0)
                     .toElement()
                     .attribute(QStringLiteral("translationDomain")),
            QStringLiteral("zvelm5"));
    }

    // The rows fix the precedence: a domain on the title itself, then that of the root element,
    // then that of the application. Tag names matter too: text, Text and title receive a domain,
    // whereas TEXT stays without one.
    void translationDomains_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QByteArray>("applicationDomain");
        QTest::addColumn<QStringList>("expected"); // tag:domain of every element below the root, in order

        const QString body = QStringLiteral("<Menu name=\"m\"><text>A</text><Text>B</Text>"
                                            "<title translationDomain=\"own\">C</title><TEXT>D</TEXT></Menu>");
        QTest::newRow("document domain") << QStringLiteral("<gui translationDomain=\"doc\">") + body
                + QStringLiteral("</gui>")
                                         << QByteArray()
                                         << QStringList{"Menu:", "text:doc", "Text:doc", "title:own", "TEXT:"};
        QTest::newRow("application domain")
            << QStringLiteral("<gui>") + body + QStringLiteral("</gui>") << QByteArray("appdomain")
            << QStringList{"Menu:", "text:appdomain", "Text:appdomain", "title:own", "TEXT:"};
        QTest::newRow("document domain wins")
            << QStringLiteral("<gui translationDomain=\"doc\">") + body + QStringLiteral("</gui>")
            << QByteArray("appdomain") << QStringList{"Menu:", "text:doc", "Text:doc", "title:own", "TEXT:"};
        QTest::newRow("no domain at all") << QStringLiteral("<gui>") + body + QStringLiteral("</gui>") << QByteArray()
                                          << QStringList{"Menu:", "text:", "Text:", "title:own", "TEXT:"};
        // An attribute that is present but empty counts as missing and takes the domain of the
        // document.
        QTest::newRow("empty domain is filled")
            << QStringLiteral("<gui translationDomain=\"doc\"><title translationDomain=\"\">x</title></gui>")
            << QByteArray() << QStringList{"title:doc"};
    }

    void translationDomains()
    {
        QFETCH(QString, xml);
        QFETCH(QByteArray, applicationDomain);
        QFETCH(QStringList, expected);

        // The application domain is global, so the old value is put back straight after setXML()
        // and before a comparison can leave the function. It follows that the domains have to be
        // filled in during setXML(), not later when the document is read.
        const QByteArray previous = ZLocalizedString::applicationDomain();
        ZLocalizedString::setApplicationDomain(applicationDomain);
        TitleClient client;
        client.setXML(xml);
        ZLocalizedString::setApplicationDomain(previous);

        QStringList actual;
        // A std::function, because a lambda cannot name itself in order to recurse. An element is
        // listed before its children, which gives document order. The root is not listed, as the
        // walk starts with its children.
        std::function<void(const QDomElement &)> walk = [&](const QDomElement &parent) {
            for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
                actual << e.tagName() + QLatin1Char(':') + e.attribute(QStringLiteral("translationDomain"));
                walk(e);
            }
        };
        walk(client.domDocument().documentElement());
        QCOMPARE(actual, expected);
    }
};

// The moc file has to be included below because the class with Q_OBJECT is defined in this source
// file and not in a header.
ZVELM_TEST_MAIN(ZVelmDocumentsTest)
#include "tst_zvelmdocuments.moc"
