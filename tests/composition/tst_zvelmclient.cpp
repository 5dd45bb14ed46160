/*
 * Tests of ZVelmClient, from merging XML documents to surviving a destroyed factory. The merge
 * tests register action names with a client, load a base or the standards document, merge a second
 * one over it and compare the resulting tree, in full or as a short token list. The file tests
 * write documents below a sandbox or the user's data folder and check which one the client picks.
 * Further tests cover states, parent and child clients, action lookup and factories. Clients are
 * local to a test, while files and action restrictions outlive it and have to be cleared before
 * the next one.
 */
#include "zvelmtest.h"

#include "domcanonical.h"

#include <zactioncollection.h>
#include <zauthorized.h>
#include <zconfiggroup.h>
#include <zsharedconfig.h>
#include <zvelmbuilder.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>

#include <QDir>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

namespace
{
// Correct only once initTestCase() has switched on Qt's test mode. Without it this would be the
// real data folder of whoever runs the tests, and cleanup() deletes the result recursively.
QString userDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Plays the part of the system-wide data folder. Tests put "installed" files here, by component:
// /zvelm5/testapp/app.rc below this path is what setXMLFile("app.rc") is expected to find.
QString systemDataDir()
{
    return ZVelmTest::sandboxRoot() + QStringLiteral("/usr/share");
}

// A merge drops standard actions that the client's collection lacks, so the tests call this before
// they load or merge a document. The created actions stay in the collection; the returned pointers
// aren't needed.
void implement(ZVelmClient &client, const QStringList &names)
{
    for (const QString &name : names) {
        client.actionCollection()->addAction(name);
    }
}

// Children of a container the short way: actions by name, "|" for a
// separator, "menu:x" for a menu; titles are left out.
QString tokens(const QDomElement &container)
{
    QStringList out;
    // Walking by elements skips XML comments and bare text nodes, so neither can show up in a
    // token list.
    for (QDomElement e = container.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName();
        if (tag == QLatin1String("Action")) {
            out << e.attribute(QStringLiteral("name"));
        } else if (tag == QLatin1String("Separator")) {
            out << QStringLiteral("|");
        } else if (tag == QLatin1String("Menu")) {
            out << QStringLiteral("menu:") + e.attribute(QStringLiteral("name"));
        } else if (tag != QLatin1String("text")) {
            // Other tags appear under their own name, so a leftover merge point or a lower case
            // "menu" makes the comparison fail instead of going unnoticed.
            out << tag;
        }
    }
    return out.join(QStringLiteral(", "));
}

// Finds the menu bar itself, or a direct child of it by its name attribute whatever its tag;
// nested menus aren't searched. The result is a null element if nothing matches. A document
// without a MenuBar ends there too, as a null element has no children to loop over.
QDomElement findContainer(const QDomDocument &doc, const QString &name)
{
    const QDomElement menuBar = doc.documentElement().firstChildElement(QStringLiteral("MenuBar"));
    if (name == QLatin1String("MenuBar")) {
        return menuBar;
    }
    for (QDomElement e = menuBar.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.attribute(QStringLiteral("name")) == name) {
            return e;
        }
    }
    return QDomElement();
}

// Adds nothing to its base, so stateChanged() sees the inherited behaviour through a subclass.
class StateClient : public ZVelmClient
{
};

// A builder without a widget. It keeps no record of its own: setComponentName() reads
// builderClient(), which comes from the base class.
class RecordingBuilder : public ZVelmBuilder
{
public:
    RecordingBuilder()
        : ZVelmBuilder(nullptr)
    { }
};
} // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once per row
// if a slot of the same name with "_data" exists. There are no fields, so a test can affect a
// later one only through global state such as files, configuration and the application name.
class ZVelmClientTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The application name doubles as the component name of clients that set none. The
        // "testapp" in the paths, the warnings and actionCollectionBelongsToClient() depends on
        // it.
        QCoreApplication::setApplicationName(QStringLiteral("testapp"));
        // Has to come before the first use of userDataDir(), whose result is written to and
        // deleted.
        QStandardPaths::setTestModeEnabled(true);
    }

    // Qt Test calls this after each test function and after each data row, also when the test
    // failed. A document written by one test would otherwise be found by the next one that looks
    // for the same name.
    void cleanup()
    {
        QDir(userDataDir()).removeRecursively();
        QDir(systemDataDir()).removeRecursively();
        // Both folders are put back empty, so tests find them present even though the removal took
        // the folders themselves as well.
        QDir().mkpath(userDataDir());
        QDir().mkpath(systemDataDir());
    }

    // Each row gives a base document, a document merged over it, the action names the client has
    // and the expected tree. The expected trees include the marks a merge leaves behind:
    // alreadyVisited on containers found in both documents and weakSeparator on separators that
    // come from the base.
    void mergeRules_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("additive");
        QTest::addColumn<QStringList>("implemented");
        QTest::addColumn<QString>("expected");

        // Only y is implemented. Dropping x leaves menu a with nothing but its title, which
        // doesn't count as content, so the whole menu goes.
        QTest::newRow("unimplemented actions and emptied menus go")
            << "<gui><MenuBar><Menu name=\"a\"><text>A</text><Action name=\"x\"/></Menu>"
               "<Menu name=\"b\"><text>B</text><Action name=\"y\"/></Menu></MenuBar></gui>"
            << "<gui/>" << QStringList{"y"}
            << "<gui><MenuBar><Menu name=\"b\"><text>B</text><Action name=\"y\"/></Menu></MenuBar></gui>";
        // The separator after the title goes, as does the last one. Dropping "gone" puts the two
        // middle separators side by side and they become one, which leaves a, separator, b.
        // Additive is an empty gui element, so the trimming happens even when there is nothing to
        // add.
        QTest::newRow("separators at edges, after titles and doubled")
            << "<gui><Menu name=\"m\"><text>T</text><Separator/><Action name=\"a\"/><Separator/>"
               "<Action name=\"gone\"/><Separator/><Action name=\"b\"/><Separator/></Menu></gui>"
            << "<gui/>" << QStringList{"a", "b"}
            << "<gui><Menu name=\"m\"><text>T</text><Action name=\"a\"/><Separator weakSeparator=\"1\"/>"
               "<Action name=\"b\"/></Menu></gui>";
        // The same rule without a title: a separator as the very first child goes too.
        QTest::newRow("separator first in a menu")
            << "<gui><Menu name=\"m\"><Separator/><Action name=\"a\"/></Menu></gui>"
            << "<gui/>" << QStringList{"a"} << "<gui><Menu name=\"m\"><Action name=\"a\"/></Menu></gui>";
        // Here the separator goes although action a stands before it, because its direct
        // predecessor is a comment. The row fixes this result, so code that skips comments when it
        // looks at the previous sibling would change it.
        QTest::newRow("separator after a comment")
            << "<gui><Menu name=\"m\"><Action name=\"a\"/><!-- c --><Separator/><Action name=\"b\"/></Menu></gui>"
            << "<gui/>" << QStringList{"a", "b"}
            << "<gui><Menu name=\"m\"><Action name=\"a\"/><Action name=\"b\"/></Menu></gui>";
        // TEXT and Text count as titles just as text does. So menu n, which holds nothing else, is
        // dropped, while m keeps its title in the original spelling.
        QTest::newRow("title elements in any case are kept")
            << "<gui><Menu name=\"m\"><TEXT>Caps</TEXT><Action name=\"a\"/></Menu><Menu name=\"n\">"
               "<Text>Only a title</Text></Menu></gui>"
            << "<gui/>" << QStringList{"a"}
            << "<gui><Menu name=\"m\"><TEXT>Caps</TEXT><Action name=\"a\"/></Menu></gui>";
        // p1 and the separator ask for point "one" and land there in document order, p2 names no
        // point and takes the unnamed one, and p3 names an unknown point and goes to the end. The
        // outcome is s1, p1, separator, s2, p2, s3, p3. The MergeLocal elements are gone
        // afterwards, while the append attributes stay.
        QTest::newRow("items land at their merge points")
            << "<gui><Menu name=\"m\"><Action name=\"s1\"/><MergeLocal name=\"one\"/><Action name=\"s2\"/>"
               "<MergeLocal/><Action name=\"s3\"/></Menu></gui>"
            << "<gui><Menu name=\"m\"><Action name=\"p1\" append=\"one\"/><Action name=\"p2\"/>"
               "<Action name=\"p3\" append=\"nowhere\"/><Separator append=\"one\"/></Menu></gui>"
            << QStringList{"s1", "s2", "s3", "p1", "p2", "p3"}
            << "<gui><Menu name=\"m\" alreadyVisited=\"1\"><Action name=\"s1\"/><Action name=\"p1\" append=\"one\"/>"
               "<Separator append=\"one\"/><Action name=\"s2\"/><Action name=\"p2\"/><Action name=\"s3\"/>"
               "<Action name=\"p3\" append=\"nowhere\"/></Menu></gui>";
        // Containers match regardless of case and keep the spelling of the base. The added action
        // is moved over as it is, so it remains a lower case "action" in the result.
        QTest::newRow("element names in any case")
            << "<gui><MenuBar><Menu name=\"file\"><Action name=\"a\"/></Menu></MenuBar></gui>"
            << "<gui><menubar><menu name=\"file\"><action name=\"b\"/></menu></menubar></gui>" << QStringList{"a", "b"}
            << "<gui><MenuBar alreadyVisited=\"1\"><Menu name=\"file\" alreadyVisited=\"1\"><Action name=\"a\"/>"
               "<action name=\"b\"/></Menu></MenuBar></gui>";
        // With noMerge the added menu takes the place of the base menu, title F included. Its
        // content isn't filtered: "unknown" stays although the client has no such action.
        QTest::newRow("noMerge replaces the container")
            << "<gui><Menu name=\"file\"><text>F</text><Action name=\"a\"/><Action name=\"b\"/></Menu></gui>"
            << "<gui><Menu name=\"file\" noMerge=\"1\"><Action name=\"c\"/><Action name=\"unknown\"/></Menu></gui>"
            << QStringList{"a", "b", "c"}
            << "<gui><Menu name=\"file\" noMerge=\"1\" alreadyVisited=\"1\"><Action name=\"c\"/>"
               "<Action name=\"unknown\"/></Menu></gui>";
        // When both documents give a title, that of the base wins and "App" is dropped instead of
        // ending up as a second text element.
        QTest::newRow("the base title stays")
            << "<gui><Menu name=\"file\"><text>Std</text><Action name=\"a\"/></Menu></gui>"
            << "<gui><Menu name=\"file\"><text>App</text><Action name=\"b\"/></Menu></gui>" << QStringList{"a", "b"}
            << "<gui><Menu name=\"file\" alreadyVisited=\"1\"><text>Std</text><Action name=\"a\"/>"
               "<Action name=\"b\"/></Menu></gui>";
        // Menu z has no counterpart and the menu bar has no merge point, so it goes to the end.
        // Toolbar t is appended to the root although it is empty. Neither carries alreadyVisited,
        // and nor does menu a, which has no partner in the added document.
        QTest::newRow("unmatched containers are appended")
            << "<gui><MenuBar><Menu name=\"a\"><Action name=\"x\"/></Menu></MenuBar></gui>"
            << "<gui><MenuBar><Menu name=\"z\"><Action name=\"y\"/></Menu></MenuBar><ToolBar name=\"t\"/></gui>"
            << QStringList{"x", "y"}
            << "<gui><MenuBar alreadyVisited=\"1\"><Menu name=\"a\"><Action name=\"x\"/></Menu>"
               "<Menu name=\"z\"><Action name=\"y\"/></Menu></MenuBar><ToolBar name=\"t\"/></gui>";
        // Merge elements don't count as content, so menu s goes once "gone" is dropped. In a menu
        // with other content they may remain, as the settings menu in mergeRealisticApplication()
        // shows.
        QTest::newRow("merge points alone leave a container empty")
            << "<gui><Menu name=\"s\"><Merge name=\"x\"/><Merge/><Action name=\"gone\"/></Menu>"
               "<Menu name=\"k\"><Action name=\"kept\"/></Menu></gui>"
            << "<gui/>" << QStringList{"kept"} << "<gui><Menu name=\"k\"><Action name=\"kept\"/></Menu></gui>";
        // Both versions of menu m lose their only action. The added one must not return as an
        // unmatched container after the base one has been removed.
        QTest::newRow("matched containers left empty go from both documents")
            << "<gui><Menu name=\"m\"><text>M</text><Action name=\"gone\"/></Menu><Menu name=\"k\">"
               "<Action name=\"kept\"/></Menu></gui>"
            << "<gui><Menu name=\"m\"><text>Mine</text><Action name=\"unimplemented\"/></Menu></gui>"
            << QStringList{"kept"} << "<gui><Menu name=\"k\"><Action name=\"kept\"/></Menu></gui>";
        // Attributes of the added root win over those of the base (name, version), new ones are
        // added (translationDomain), and those known only to the base stay (extra).
        QTest::newRow("root attributes are copied")
            << "<gui name=\"std\" version=\"1\" extra=\"e\"><Action name=\"a\"/></gui>"
            << "<gui name=\"app\" version=\"5\" translationDomain=\"d\"/>" << QStringList{"a"}
            << "<gui name=\"app\" version=\"5\" extra=\"e\" translationDomain=\"d\"><Action name=\"a\"/></gui>";
        // On the root, noMerge discards the base entirely. The result is the added document
        // unchanged: no visited marks, and the empty MenuBar survives.
        QTest::newRow("noMerge on the root replaces the document")
            << "<gui name=\"std\"><Menu name=\"m\"><Action name=\"a\"/></Menu></gui>"
            << "<gui name=\"app\" noMerge=\"1\"><MenuBar/></gui>" << QStringList{"a"}
            << "<gui name=\"app\" noMerge=\"1\"><MenuBar/></gui>";
        // Separators of the added document escape the trimming that the base gets: the one at the
        // end of the menu stays, and neither is marked weak.
        QTest::newRow("separators of the added document are kept")
            << "<gui><Menu name=\"m\"><Action name=\"a\"/><MergeLocal/></Menu></gui>"
            << "<gui><Menu name=\"m\"><Separator/><Action name=\"b\"/><Separator/></Menu></gui>"
            << QStringList{"a", "b"}
            << "<gui><Menu name=\"m\" alreadyVisited=\"1\"><Action name=\"a\"/><Separator/><Action name=\"b\"/>"
               "<Separator/></Menu></gui>";
    }

    // The first setXML() call sets the base, the second merges over it because of its true
    // argument. Both sides of the comparison pass through the canonical form, so differences that
    // this form evens out don't matter.
    void mergeRules()
    {
        QFETCH(QString, base);
        QFETCH(QString, additive);
        QFETCH(QStringList, implemented);
        QFETCH(QString, expected);

        ZVelmClient client;
        implement(client, implemented);
        client.setXML(base);
        client.setXML(additive, true);
        QCOMPARE(canonicalDocument(client.domDocument()), canonicalText(expected));
    }

    // These rows merge into the installed standards document and look at one container only. The
    // expected order of standard items follows that document, so moving its menus or merge points
    // shows up here.
    void mergeIntoStandards_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QStringList>("implemented");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QString>("expected");

        // app_export goes to save_merge, behind file_save_as and before file_revert. app_plain
        // names no point and gets a group of its own before file_close.
        QTest::newRow("file menu merge points")
            << "<gui name=\"app\"><MenuBar><Menu name=\"file\"><Action name=\"app_export\" append=\"save_merge\"/>"
               "<Action name=\"app_plain\"/></Menu></MenuBar></gui>"
            << QStringList{"file_new", "file_save", "file_save_as", "file_revert", "file_print", "file_mail",
                   "file_close", "file_quit", "app_export", "app_plain"}
            << "file"
            << "file_new, |, file_save, file_save_as, app_export, file_revert, |, file_print, file_mail, |, "
               "app_plain, |, file_close, |, file_quit";
        // One action each in file and help keeps just those two menus. The separator in front of
        // help survives since a menu still stands before it.
        QTest::newRow("menus without implemented actions disappear")
            << "<gui name=\"app\"/>" << QStringList{"file_quit", "help_about_app"} << "MenuBar"
            << "menu:file, |, menu:help";
        // The groups between these two actions have nothing implemented, so their separators meet
        // and only one remains.
        QTest::newRow("doubled separators collapse")
            << "<gui name=\"app\"/>" << QStringList{"edit_undo", "edit_select_all"} << "edit"
            << "edit_undo, |, edit_select_all";
        // Without an append attribute the menu goes to the unnamed merge point of the menu bar,
        // which lies between go and bookmarks.
        QTest::newRow("own menu lands between go and bookmarks")
            << "<gui name=\"app\"><MenuBar><Menu name=\"mine\"><text>Mine</text><Action name=\"app_x\"/></Menu>"
               "</MenuBar></gui>"
            << QStringList{"go_back", "bookmark_add", "app_x"} << "MenuBar"
            << "menu:go, menu:mine, menu:bookmarks";
        // The merge point comes before the separator, so the added menu joins settings instead of
        // standing next to help.
        QTest::newRow("own menu appended at settings_merge")
            << "<gui name=\"app\"><MenuBar><Menu name=\"mine\" append=\"settings_merge\"><Action name=\"app_x\"/>"
               "</Menu></MenuBar></gui>"
            << QStringList{"options_configure_toolbars", "help_contents", "app_x"} << "MenuBar"
            << "menu:settings, menu:mine, |, menu:help";
        // An unknown point doesn't fall back to the unnamed one between go and bookmarks: the menu
        // ends up even behind help.
        QTest::newRow("own menu with unknown append goes last")
            << "<gui name=\"app\"><MenuBar><Menu name=\"mine\" append=\"nowhere\"><Action name=\"app_x\"/>"
               "</Menu></MenuBar></gui>"
            << QStringList{"go_back", "help_contents", "app_x"} << "MenuBar"
            << "menu:go, |, menu:help, menu:mine";
        QTest::newRow("own menu placed before view")
            << "<gui name=\"app\"><MenuBar><Menu name=\"mine\" append=\"before_view\"><Action name=\"app_x\"/>"
               "</Menu></MenuBar></gui>"
            << QStringList{"file_quit", "view_zoom_in", "app_x"} << "MenuBar"
            << "menu:file, menu:mine, menu:view";
        // file_quit isn't implemented here but stays, as noMerge takes the application's menu
        // unfiltered. file_new and file_save are implemented, yet they go with the standard menu.
        QTest::newRow("noMerge file menu")
            << "<gui name=\"app\"><MenuBar><Menu name=\"file\" noMerge=\"1\"><Action name=\"app_only\"/>"
               "<Action name=\"file_quit\"/></Menu></MenuBar></gui>"
            << QStringList{"file_new", "file_save", "app_only"} << "file"
            << "app_only, file_quit";
        // Without a match regardless of case the bar would hold a second, lower case menu, and
        // tokens() would list it as an extra "menu".
        QTest::newRow("menu in lower case merges with the standard one")
            << "<gui name=\"app\"><MenuBar><menu name=\"file\"><Action name=\"app_x\"/></menu></MenuBar></gui>"
            << QStringList{"file_new", "app_x"} << "MenuBar"
            << "menu:file";
    }

    void mergeIntoStandards()
    {
        QFETCH(QString, document);
        QFETCH(QStringList, implemented);
        QFETCH(QString, container);
        QFETCH(QString, expected);

        ZVelmClient client;
        implement(client, implemented);
        client.loadStandardsXmlFile();
        client.setXML(document, true);
        const QDomElement element = findContainer(client.domDocument(), container);
        // tokens() gives an empty string for a null element, so this check tells a missing
        // container from an empty one.
        QVERIFY(!element.isNull());
        QCOMPARE(tokens(element), expected);
    }

    // Compares a complete document, so unlike mergeIntoStandards() it also covers nested menus,
    // toolbars, titles, attributes and the parts that aren't containers.
    void mergeRealisticApplication()
    {
        // Uses the placements together: known, unnamed and unknown merge points, for actions as
        // well as for whole menus, besides a noMerge menu, a nested menu and toolbars with and
        // without a standard counterpart.
        const QString application = QStringLiteral(R"(<!DOCTYPE gui SYSTEM "zembedui.dtd">
<gui name="editor" version="7" translationDomain="editor">
 <MenuBar>
  <Menu name="file">
   <text>&amp;File</text>
   <Action name="file_export" append="save_merge"/>
   <Action name="file_properties"/>
  </Menu>
  <Menu name="edit">
   <Action name="edit_transform"/>
   <Separator/>
   <Action name="edit_special" append="edit_paste_merge"/>
  </Menu>
  <Menu name="view">
   <Action name="view_minimap" append="view_zoom_merge"/>
   <Menu name="view_panels">
    <text>&amp;Panels</text>
    <Action name="panel_outline"/>
   </Menu>
  </Menu>
  <Menu name="go">
   <Action name="go_bracket"/>
  </Menu>
  <Menu name="format">
   <text>F&amp;ormat</text>
   <Action name="format_bold"/>
   <Action name="format_italic"/>
  </Menu>
  <Menu name="project" append="before_view">
   <text>&amp;Project</text>
   <Action name="project_build"/>
  </Menu>
  <Menu name="window" append="settings_merge">
   <text>&amp;Window</text>
   <Action name="window_split"/>
  </Menu>
  <Menu name="tools" noMerge="1">
   <text>&amp;Tools</text>
   <Action name="tools_lint"/>
  </Menu>
  <Menu name="bookmarks">
   <Action name="bookmark_next" append="nowhere"/>
  </Menu>
  <Menu name="settings">
   <Action name="options_editor_font" append="configure_merge"/>
  </Menu>
  <Menu name="help">
   <Action name="help_tutorial" append="about_merge"/>
  </Menu>
  <Menu name="debug" append="unknown_point">
   <text>&amp;Debug</text>
   <Action name="debug_run"/>
  </Menu>
 </MenuBar>
 <ToolBar name="mainToolBar">
  <text>Main Toolbar</text>
  <Action name="format_bold"/>
 </ToolBar>
 <ToolBar name="formatToolBar">
  <text>Format</text>
  <Action name="format_bold"/>
  <Action name="format_italic"/>
 </ToolBar>
 <State name="has_selection">
  <enable>
   <Action name="edit_cut"/>
   <Action name="edit_copy"/>
  </enable>
 </State>
 <ActionProperties>
  <Action name="file_save" shortcut="Ctrl+Alt+S"/>
 </ActionProperties>
</gui>
)");
        // Titles receive the translation domain of the document they come from: zvelm5 for the
        // standards, editor for the application. In the edit menu the application's separator ends
        // up last because edit_special, which followed it, moved to edit_paste_merge; being an
        // added separator, it is kept. State and ActionProperties pass through unchanged.
        const QString expected = QStringLiteral(R"(
<gui name="editor" version="7" translationDomain="editor">
 <MenuBar alreadyVisited="1">
  <Menu name="file" alreadyVisited="1">
   <text translationDomain="zvelm5">&amp;File</text>
   <Action name="file_new"/>
   <Action name="file_open"/>
   <Separator weakSeparator="1"/>
   <Action name="file_save"/>
   <Action name="file_save_as"/>
   <Action name="file_export" append="save_merge"/>
   <Separator weakSeparator="1"/>
   <Action name="file_print"/>
   <Separator weakSeparator="1"/>
   <Action name="file_properties"/>
   <Separator weakSeparator="1"/>
   <Action name="file_close"/>
   <Separator weakSeparator="1"/>
   <Action name="file_quit"/>
  </Menu>
  <Menu name="edit" alreadyVisited="1">
   <text translationDomain="zvelm5">&amp;Edit</text>
   <Action name="edit_undo"/>
   <Action name="edit_redo"/>
   <Separator weakSeparator="1"/>
   <Action name="edit_cut"/>
   <Action name="edit_copy"/>
   <Action name="edit_paste"/>
   <Action name="edit_special" append="edit_paste_merge"/>
   <Separator weakSeparator="1"/>
   <Action name="edit_find"/>
   <Separator weakSeparator="1"/>
   <Action name="edit_transform"/>
   <Separator/>
  </Menu>
  <Menu name="project" append="before_view">
   <text translationDomain="editor">&amp;Project</text>
   <Action name="project_build"/>
  </Menu>
  <Menu name="view" alreadyVisited="1">
   <text translationDomain="zvelm5">&amp;View</text>
   <Action name="view_minimap" append="view_zoom_merge"/>
   <Action name="view_zoom_in"/>
   <Action name="view_zoom_out"/>
   <Separator weakSeparator="1"/>
   <Menu name="view_panels">
    <text translationDomain="editor">&amp;Panels</text>
    <Action name="panel_outline"/>
   </Menu>
  </Menu>
  <Menu name="go" alreadyVisited="1">
   <text translationDomain="zvelm5">&amp;Go</text>
   <Action name="go_back"/>
   <Action name="go_forward"/>
   <Separator weakSeparator="1"/>
   <Action name="go_bracket"/>
  </Menu>
  <Menu name="format">
   <text translationDomain="editor">F&amp;ormat</text>
   <Action name="format_bold"/>
   <Action name="format_italic"/>
  </Menu>
  <Menu name="bookmarks" alreadyVisited="1">
   <text translationDomain="zvelm5">&amp;Bookmarks</text>
   <Action name="bookmark_add"/>
   <Separator weakSeparator="1"/>
   <Action name="bookmark_next" append="nowhere"/>
  </Menu>
  <Menu name="tools" noMerge="1" alreadyVisited="1">
   <text translationDomain="editor">&amp;Tools</text>
   <Action name="tools_lint"/>
  </Menu>
  <Menu name="settings" alreadyVisited="1">
   <text translationDomain="zvelm5">&amp;Settings</text>
   <Merge name="StandardToolBarMenuHandler"/>
   <Merge name="ZMDIViewActions"/>
   <Action name="options_show_statusbar"/>
   <Separator weakSeparator="1"/>
   <Action name="options_configure_keybinding"/>
   <Action name="options_configure_toolbars"/>
   <Action name="options_editor_font" append="configure_merge"/>
  </Menu>
  <Menu name="window" append="settings_merge">
   <text translationDomain="editor">&amp;Window</text>
   <Action name="window_split"/>
  </Menu>
  <Separator weakSeparator="1"/>
  <Menu name="help" alreadyVisited="1">
   <text translationDomain="zvelm5">&amp;Help</text>
   <Action name="help_contents"/>
   <Separator weakSeparator="1"/>
   <Action name="help_tutorial" append="about_merge"/>
   <Action name="help_about_app"/>
   <Action name="help_about_vesko"/>
  </Menu>
  <Menu name="debug" append="unknown_point">
   <text translationDomain="editor">&amp;Debug</text>
   <Action name="debug_run"/>
  </Menu>
 </MenuBar>
 <ToolBar name="mainToolBar" alreadyVisited="1">
  <text translationDomain="zvelm5">Main Toolbar</text>
  <Action name="file_new"/>
  <Action name="file_open"/>
  <Action name="file_save"/>
  <Action name="file_print"/>
  <Separator weakSeparator="1"/>
  <Action name="edit_undo"/>
  <Action name="edit_redo"/>
  <Action name="edit_cut"/>
  <Action name="edit_copy"/>
  <Action name="edit_paste"/>
  <Separator weakSeparator="1"/>
  <Action name="edit_find"/>
  <Separator weakSeparator="1"/>
  <Action name="format_bold"/>
 </ToolBar>
 <ToolBar name="formatToolBar">
  <text translationDomain="editor">Format</text>
  <Action name="format_bold"/>
  <Action name="format_italic"/>
 </ToolBar>
 <State name="has_selection">
  <enable>
   <Action name="edit_cut"/>
   <Action name="edit_copy"/>
  </enable>
 </State>
 <ActionProperties>
  <Action name="file_save" shortcut="Ctrl+Alt+S"/>
 </ActionProperties>
</gui>
)");

        ZVelmClient client;
        // Contains every action the application document names, so what gets filtered out here
        // comes from the standards document alone.
        implement(client,
            {"file_new", "file_open", "file_save", "file_save_as", "file_print", "file_close", "file_quit", "edit_undo",
                "edit_redo", "edit_cut", "edit_copy", "edit_paste", "edit_find", "view_zoom_in", "view_zoom_out",
                "go_back", "go_forward", "bookmark_add", "options_show_statusbar", "options_configure_keybinding",
                "options_configure_toolbars", "help_contents", "help_about_app", "help_about_vesko", "file_export",
                "file_properties", "edit_transform", "edit_special", "view_minimap", "panel_outline", "go_bracket",
                "format_bold", "format_italic", "project_build", "window_split", "tools_lint", "bookmark_next",
                "options_editor_font", "help_tutorial", "debug_run"});
        client.loadStandardsXmlFile();
        client.setXML(application, true);
        QCOMPARE(canonicalDocument(client.domDocument()), canonicalText(expected));
    }

    // applications that generate their menus can have thousands of entries in one menu
    void longMenuMerges()
    {
        // Large enough to expose work that grows with the square of the menu size: walking over
        // the items already placed for each new one would take about 200 million steps.
        const int count = 20000;
        ZVelmClient client;
        implement(client, {"file_new", "file_quit"});
        QString xml = QStringLiteral("<gui name=\"app\"><MenuBar><Menu name=\"file\">");
        // The generated items form one group between file_new and file_quit, hence a separator
        // before the first and after the last.
        QStringList expected{QStringLiteral("file_new"), QStringLiteral("|")};
        for (int i = 0; i < count; ++i) {
            const QString name = QStringLiteral("generated_%1").arg(i);
            client.actionCollection()->addAction(name);
            xml += QStringLiteral("<Action name=\"%1\"/>").arg(name);
            expected << name;
        }
        xml += QStringLiteral("</Menu></MenuBar></gui>");
        expected << QStringLiteral("|") << QStringLiteral("file_quit");

        client.loadStandardsXmlFile();
        // Started after the standards are loaded, so the time covers parsing and merging the long
        // document but not the set-up.
        QElapsedTimer timer;
        timer.start();
        client.setXML(xml, true);
        // The limit is elapsed time, not processor time, so a heavily loaded machine counts
        // against it.
        QVERIFY2(timer.elapsed() < 5000, qPrintable(QStringLiteral("%1 ms").arg(timer.elapsed())));
        // all of them at the menu's unnamed merge point, in document order
        QCOMPARE(tokens(findContainer(client.domDocument(), QStringLiteral("file"))),
            expected.join(QStringLiteral(", ")));
    }

    // The client implements file_quit, but the restriction keeps it out of the merged menu. With
    // it goes the separator that would have stood before it, which leaves file_new alone.
    void refusedActionsAreMerged()
    {
        ZConfigGroup restrictions(ZSharedConfig::openConfig(), QStringLiteral("Action Restrictions"));
        restrictions.writeEntry(QStringLiteral("file_quit"), false);
        restrictions.sync();
        // Comes after sync(), so that the entry has been written out by the time the restrictions
        // are read again.
        ZAuthorized::reloadRestrictions();

        ZVelmClient client;
        implement(client, {"file_new", "file_quit"});
        client.loadStandardsXmlFile();
        client.setXML(QStringLiteral("<gui name=\"app\"/>"), true);
        QCOMPARE(tokens(findContainer(client.domDocument(), QStringLiteral("file"))), QStringLiteral("file_new"));

        // cleanup() empties the data folders but leaves the configuration alone, so the
        // restriction is taken back here. setXMLFileMissing(), for one, relies on file_quit being
        // allowed: it is the only action that keeps the file menu there.
        restrictions.deleteEntry(QStringLiteral("file_quit"));
        restrictions.sync();
        ZAuthorized::reloadRestrictions();
    }

    // With false as the last argument setXMLFile() just records the name. first.rc doesn't exist,
    // and no warning is expected.
    void setXMLFileWithoutLoading()
    {
        ZVelmClient client;
        client.setXML(QStringLiteral("<gui name=\"kept\"/>"));
        client.setXMLFile(QStringLiteral("first.rc"), false, false);
        QCOMPARE(client.xmlFile(), QStringLiteral("first.rc"));
        // A null string means "no change" and keeps the old name, whereas the empty but non-null
        // string below replaces it. Hence the separate checks for isNull() and isEmpty() at the
        // end.
        client.setXMLFile(QString(), false, false);
        QCOMPARE(client.xmlFile(), QStringLiteral("first.rc"));
        client.setXMLFile(QLatin1String(""), false, false);
        QVERIFY(!client.xmlFile().isNull());
        QVERIFY(client.xmlFile().isEmpty());
        // nothing was loaded
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")), QStringLiteral("kept"));
    }

    // A relative name is looked up under zvelm5 and the component name in the data folders. The
    // build document is set beforehand to show that loading a new document resets it.
    void setXMLFileLoadsInstalledCopy()
    {
        QVERIFY(ZVelmTest::writeFile(systemDataDir() + QStringLiteral("/zvelm5/testapp/app.rc"),
            "<gui name=\"app\" version=\"1\"><MenuBar/></gui>"));
        ZVelmClient client;
        QDomDocument build;
        build.setContent(QStringLiteral("<gui name=\"build\"/>"));
        client.setVelmBuildDocument(build);
        client.setXMLFile(QStringLiteral("app.rc"));
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")), QStringLiteral("app"));
        // a new document discards the build document
        QVERIFY(client.velmBuildDocument().documentElement().isNull());
    }

    void setXMLFileMissing()
    {
        ZVelmClient client;
        implement(client, {"file_quit"});
        client.loadStandardsXmlFile();
        // Has to be announced before the call that logs it. Qt Test also fails the test if the
        // message doesn't come, so this checks the warning as well as hiding it.
        QTest::ignoreMessage(QtWarningMsg, "cannot find .rc file missing.rc for component testapp");
        client.setXMLFile(QStringLiteral("missing.rc"), true);
        // merged with nothing: only what the client implements is left of the standards
        QCOMPARE(tokens(findContainer(client.domDocument(), QStringLiteral("MenuBar"))), QStringLiteral("menu:file"));

        // An announced message is used up by one occurrence, so the second call needs its own.
        QTest::ignoreMessage(QtWarningMsg, "cannot find .rc file missing.rc for component testapp");
        // Without merging, a missing file leaves no document at all; the standards from before
        // don't stay in place.
        client.setXMLFile(QStringLiteral("missing.rc"), false);
        QVERIFY(client.domDocument().isNull());
    }

    // An absolute path that doesn't exist gives a critical message where a relative name gives a
    // warning. The old document is dropped, but the path is still remembered as the client's file.
    void setXMLFileAbsoluteMissing()
    {
        ZVelmClient client;
        client.setXML(QStringLiteral("<gui name=\"old\"/>"));
        const QString path = ZVelmTest::sandboxRoot() + QStringLiteral("/nowhere/app.rc");
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("No such XML file ") + path));
        client.setXMLFile(path);
        QVERIFY(client.domDocument().documentElement().isNull());
        QCOMPARE(client.xmlFile(), path);
    }

    // The file lies directly under testapp, without the zvelm5 folder. It is still loaded, with a
    // warning. The expression leaves out the start of the path, which depends on where the sandbox
    // is.
    void setXMLFileDeprecatedLocation()
    {
        QVERIFY(ZVelmTest::writeFile(systemDataDir() + QStringLiteral("/testapp/old.rc"), "<gui name=\"old\"/>"));
        ZVelmClient client;
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^ZVELM file found at deprecated location .*testapp/"
                                              "old\\.rc.* -- please use \\$\\{VESKO_INSTALL_"
                                              "ZVELM5DIR\\} to install this file instead\\.$")));
        client.setXMLFile(QStringLiteral("old.rc"));
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")), QStringLiteral("old"));
    }

    // A local file set by hand replaces the client's own document but must not stand in for
    // ui_standards.rc, or the application's file would be taken for the standards.
    void explicitLocalFileComesFirst_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("localUsed");
        QTest::newRow("own document") << QStringLiteral("app.rc") << true;
        QTest::newRow("standards document") << QStringLiteral("ui_standards.rc") << false;
    }

    void explicitLocalFileComesFirst()
    {
        QFETCH(QString, file);
        QFETCH(bool, localUsed);

        // Both files carry version 4, so the version can't decide between them and only the rule
        // about the explicit local file does.
        QVERIFY(ZVelmTest::writeFile(
            systemDataDir() + QStringLiteral("/zvelm5/testapp/") + file, "<gui name=\"installed\" version=\"4\"/>"));
        const QString local = ZVelmTest::sandboxRoot() + QStringLiteral("/elsewhere/mine.rc");
        QVERIFY(ZVelmTest::writeFile(local, "<gui name=\"local\" version=\"4\"/>"));

        ZVelmClient client;
        // Set before setXMLFile(), because that call already chooses and loads the file.
        client.setLocalXMLFile(local);
        client.setXMLFile(file);
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")),
            localUsed ? QStringLiteral("local") : QStringLiteral("installed"));
        // The name is reported as set, also in the row where the local file wasn't used.
        QCOMPARE(client.localXMLFile(), local);
    }

    // A relative name maps to a file below the user's data folder, under zvelm5 and the component,
    // with subfolders kept. An absolute name or none has no local counterpart and gives a null
    // string. A local file set by hand overrides the derived path.
    void localXMLFile_data()
    {
        QTest::addColumn<QString>("xmlFile");
        QTest::addColumn<QString>("localFile");
        QTest::addColumn<QString>("expected"); // "@" stands for the user's data folder

        QTest::newRow("relative") << "app.rc" << QString() << "@/zvelm5/testcomponent/app.rc";
        QTest::newRow("relative with folder") << "sub/app.rc" << QString() << "@/zvelm5/testcomponent/sub/app.rc";
        QTest::newRow("absolute") << "/opt/app.rc" << QString() << QString();
        QTest::newRow("none") << QString() << QString() << QString();
        QTest::newRow("explicit") << "app.rc"
                                  << "/tmp/mine.rc"
                                  << "/tmp/mine.rc";
    }

    void localXMLFile()
    {
        QFETCH(QString, xmlFile);
        QFETCH(QString, localFile);
        QFETCH(QString, expected);

        ZVelmClient client;
        client.setComponentName(QStringLiteral("testcomponent"), QString());
        // Nothing is loaded, so the paths in the rows needn't exist.
        client.setXMLFile(xmlFile, false, false);
        if (!localFile.isEmpty()) {
            client.setLocalXMLFile(localFile);
        }
        // Turns "@/zvelm5/testcomponent/app.rc" into a full path. A null string has nothing to
        // replace and stays null, which the last comparison depends on.
        expected.replace(QLatin1Char('@'), userDataDir());
        QCOMPARE(client.localXMLFile(), expected);
        // Null and empty strings compare as equal, so the comparison above can't tell them apart.
        QCOMPARE(client.localXMLFile().isNull(), expected.isNull());
    }

    // With equal versions the local file is the one loaded, while xmlFile() goes on naming the
    // installed one.
    void replaceXMLFile()
    {
        const QString installed = ZVelmTest::sandboxRoot() + QStringLiteral("/opt/app.rc");
        const QString local = ZVelmTest::sandboxRoot() + QStringLiteral("/opt/local.rc");
        QVERIFY(ZVelmTest::writeFile(installed, "<gui name=\"installed\" version=\"1\"/>"));
        QVERIFY(ZVelmTest::writeFile(local, "<gui name=\"local\" version=\"1\"/>"));

        ZVelmClient client;
        client.replaceXMLFile(installed, local);
        QCOMPARE(client.xmlFile(), installed);
        QCOMPARE(client.localXMLFile(), local);
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")), QStringLiteral("local"));

        // The second half passes a relative name and no local file. It earns a warning but is
        // still found in the user's folder for the component, and the result "rel" shows that
        // local.rc from the first call is no longer used.
        QVERIFY(ZVelmTest::writeFile(userDataDir() + QStringLiteral("/zvelm5/testapp/rel.rc"), "<gui name=\"rel\"/>"));
        QTest::ignoreMessage(QtWarningMsg, "xml file rel.rc is not an absolute path");
        client.replaceXMLFile(QStringLiteral("rel.rc"), QString());
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")), QStringLiteral("rel"));
    }

    void reloadXML()
    {
        const QString path = ZVelmTest::sandboxRoot() + QStringLiteral("/opt/reload.rc");
        QVERIFY(ZVelmTest::writeFile(path, "<gui name=\"one\"/>"));
        ZVelmClient client;
        client.reloadXML(); // no file yet: nothing happens
        QVERIFY(client.domDocument().isNull());

        client.setXMLFile(path);
        // The file changes on disk without the client being told. The new name can only appear if
        // reloadXML() reads the remembered path again.
        QVERIFY(ZVelmTest::writeFile(path, "<gui name=\"two\"/>"));
        client.reloadXML();
        QCOMPARE(client.domDocument().documentElement().attribute(QStringLiteral("name")), QStringLiteral("two"));
    }

    // Copies of a QDomDocument refer to one tree. If the client made a deep copy instead, the
    // change below would stay inside it and doc would still say "a".
    void setDOMDocumentKeepsHandle()
    {
        QDomDocument doc;
        doc.setContent(QStringLiteral("<gui name=\"a\"/>"));
        ZVelmClient client;
        client.setDOMDocument(doc);
        // the client shares the tree with the caller's handle
        client.domDocument().documentElement().setAttribute(QStringLiteral("name"), QStringLiteral("b"));
        QCOMPARE(doc.documentElement().attribute(QStringLiteral("name")), QStringLiteral("b"));
    }

    // The direction travels as an int and is cast back in the test, so the enum needs no
    // registration with Qt's meta types. Reverting swaps the two lists: actions listed as enabled
    // get disabled and the other way round.
    void stateChanged_data()
    {
        QTest::addColumn<int>("reverse");
        QTest::addColumn<bool>("enabledListed");
        QTest::newRow("apply") << int(ZVelmClient::StateApply) << true;
        QTest::newRow("revert") << int(ZVelmClient::StateRevert) << false;
    }

    void stateChanged()
    {
        QFETCH(int, reverse);
        QFETCH(bool, enabledListed);

        StateClient client;
        QAction *cut = client.actionCollection()->addAction(QStringLiteral("edit_cut"));
        QAction *paste = client.actionCollection()->addAction(QStringLiteral("edit_paste"));
        QAction *other = client.actionCollection()->addAction(QStringLiteral("other"));
        // Both actions start out opposite to the expected result, so the call has to change them.
        // For "apply", edit_cut goes from disabled to enabled and edit_paste from enabled to
        // disabled.
        cut->setEnabled(!enabledListed);
        paste->setEnabled(enabledListed);
        client.addStateActionEnabled(QStringLiteral("selected"), QStringLiteral("edit_cut"));
        // A state may list an action the collection doesn't have; the entry is passed over and the
        // others still take effect.
        client.addStateActionEnabled(QStringLiteral("selected"), QStringLiteral("no_such_action"));
        client.addStateActionDisabled(QStringLiteral("selected"), QStringLiteral("edit_paste"));

        client.stateChanged(QStringLiteral("selected"), ZVelmClient::ReverseStateChange(reverse));
        QCOMPARE(cut->isEnabled(), enabledListed);
        QCOMPARE(paste->isEnabled(), !enabledListed);
        QVERIFY(other->isEnabled());
    }

    // The lists keep duplicates: adding "a" twice gives two entries. An unknown state yields empty
    // lists, and changing to one has to return without harm.
    void stateLists()
    {
        ZVelmClient client;
        client.addStateActionEnabled(QStringLiteral("s"), QStringLiteral("a"));
        client.addStateActionEnabled(QStringLiteral("s"), QStringLiteral("a"));
        client.addStateActionDisabled(QStringLiteral("s"), QStringLiteral("b"));
        const ZVelmClient::StateActions actions = client.getActionsToChangeForState(QStringLiteral("s"));
        QCOMPARE(actions.actionsToEnable, (QStringList{QStringLiteral("a"), QStringLiteral("a")}));
        QCOMPARE(actions.actionsToDisable, QStringList{QStringLiteral("b")});

        const ZVelmClient::StateActions unknown = client.getActionsToChangeForState(QStringLiteral("unknown"));
        QVERIFY(unknown.actionsToEnable.isEmpty());
        QVERIFY(unknown.actionsToDisable.isEmpty());
        client.stateChanged(QStringLiteral("other unknown"));
    }

    // The constructor argument registers the child just as insertChildClient() does. Inserting it
    // elsewhere takes it away from the former parent, so a client is never listed under two
    // parents.
    void childClients()
    {
        ZVelmClient first;
        ZVelmClient second;
        auto *child = new ZVelmClient(&first);
        QCOMPARE(child->parentClient(), &first);
        QCOMPARE(first.childClients(), QList<ZVelmClient *>{child});

        second.insertChildClient(child);
        QCOMPARE(child->parentClient(), &second);
        QVERIFY(first.childClients().isEmpty());
        QCOMPARE(second.childClients(), QList<ZVelmClient *>{child});

        // Removing a child only cuts the link and doesn't delete it; the same object is inserted
        // again below. Deleting it afterwards must take it off the parent's list, or a dangling
        // pointer would remain there.
        second.removeChildClient(child);
        QVERIFY(!child->parentClient());
        QVERIFY(second.childClients().isEmpty());

        first.insertChildClient(child);
        delete child;
        QVERIFY(first.childClients().isEmpty());
    }

    // The child lives on the stack and outlives its parent. A parent that deleted its children
    // would destroy it twice; here it just loses its parent.
    void destroyingParentReleasesChildren()
    {
        ZVelmClient child;
        QPointer<QAction> action;
        {
            // The inner scope ends the parent's life before the checks. The QPointer turns null
            // when the action is deleted, which makes that visible without touching freed memory.
            ZVelmClient parent;
            parent.insertChildClient(&child);
            action = parent.actionCollection()->addAction(QStringLiteral("a"));
        }
        QVERIFY(!child.parentClient());
        // the collection went with the client, and its actions with it
        QVERIFY(action.isNull());
    }

    // A lookup by name tries the client's own collection first and then its direct children. So
    // the parent's "shared" wins over the child's, "child_only" is found, and "deep", two levels
    // down, isn't.
    void actionLookupGoesOneLevelDown()
    {
        ZVelmClient parent;
        ZVelmClient child(&parent);
        ZVelmClient grandChild(&child);
        QAction *own = parent.actionCollection()->addAction(QStringLiteral("shared"));
        QAction *childOnly = child.actionCollection()->addAction(QStringLiteral("child_only"));
        child.actionCollection()->addAction(QStringLiteral("shared"));
        grandChild.actionCollection()->addAction(QStringLiteral("deep"));

        QCOMPARE(parent.action("shared"), own);
        QCOMPARE(parent.action("child_only"), childOnly);
        QVERIFY(!parent.action("deep"));

        QDomDocument doc;
        doc.setContent(QStringLiteral("<Action name=\"child_only\"/>"));
        // the element form looks in the client's own collection only
        QVERIFY(!parent.action(doc.documentElement()));
        QCOMPARE(child.action(doc.documentElement()), childOnly);
    }

    // Repeated calls return the same collection. It has no QObject parent that would delete it, so
    // its lifetime hangs on the client alone, as destroyingParentReleasesChildren() checks.
    void actionCollectionBelongsToClient()
    {
        ZVelmClient client;
        ZActionCollection *collection = client.actionCollection();
        QCOMPARE(collection, client.actionCollection());
        QCOMPARE(collection->objectName(), QStringLiteral("ZVelmClient-ZActionCollection"));
        QCOMPARE(collection->parentGUIClient(), &client);
        QVERIFY(!collection->parent());
        QCOMPARE(collection->componentName(), QStringLiteral("testapp"));
        QVERIFY(ZActionCollection::allCollections().contains(collection));
    }

    void setComponentName()
    {
        // Declared before the client so that it is destroyed after it; the client holds a pointer
        // to it.
        RecordingBuilder builder;
        ZVelmClient client;
        client.setClientBuilder(&builder);
        QCOMPARE(client.clientBuilder(), &builder);
        // One call has to reach three places: the client, its action collection and the builder.
        // The builder must therefore be set first.
        client.setComponentName(QStringLiteral("comp"), QStringLiteral("The Component"));
        QCOMPARE(client.componentName(), QStringLiteral("comp"));
        QCOMPARE(client.actionCollection()->componentName(), QStringLiteral("comp"));
        QCOMPARE(client.actionCollection()->componentDisplayName(), QStringLiteral("The Component"));
        QCOMPARE(builder.builderClient(), &client);
    }

    // Plugging the parent ties the widget to the collections of the whole subtree, the parent's
    // actions first. The tie lasts: an action added later appears on the widget by itself, until
    // prepareXMLUnplug() undoes it for parent and child.
    void plugProtocolAssociatesWidgets()
    {
        QWidget widget;
        ZVelmClient parent;
        ZVelmClient child(&parent);
        QAction *a = parent.actionCollection()->addAction(QStringLiteral("a"));
        QAction *b = child.actionCollection()->addAction(QStringLiteral("b"));

        parent.beginXMLPlug(&widget);
        QCOMPARE(widget.actions(), (QList<QAction *>{a, b}));
        QAction *later = child.actionCollection()->addAction(QStringLiteral("later"));
        QVERIFY(widget.actions().contains(later));

        parent.prepareXMLUnplug(&widget);
        QVERIFY(widget.actions().isEmpty());
    }

    // Adding a client brings its children into the factory too. Deleting the parent while it is
    // still registered has to warn and leave the factory without pointers to it. The message
    // begins with the client's address, hence the pattern for a hexadecimal number.
    void destroyedInFactoryWarns()
    {
        ZVelmFactory factory(nullptr);
        auto *client = new ZVelmClient;
        ZVelmClient *child = new ZVelmClient(client);
        factory.addClient(client);
        QCOMPARE(factory.clients(), (QList<ZVelmClient *>{client, child}));

        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(
                QStringLiteral("^0x[0-9a-f]+ deleted without having been removed from the factory first\\. This "
                               "will leak standalone popupmenus and could lead to crashes\\.$")));
        delete client;
        QVERIFY(factory.clients().isEmpty());
        QVERIFY(!child->parentClient());
        // The child outlived its parent and is no longer listed, so removeClient() has to cope
        // with that. The child is then deleted by hand, as no parent is left to look after it.
        factory.removeClient(child);
        delete child;
    }

    // Uses a real window and builder, so the factory creates an actual menu. The window is
    // declared first and so outlives the builder and the factory that work on it.
    void destroyedInFactoryLeavesContainers()
    {
        QMainWindow window;
        ZVelmBuilder builder(&window);
        ZVelmFactory factory(&builder);
        auto *client = new ZVelmClient;
        client->actionCollection()->addAction(QStringLiteral("a"));
        client->setXML(QStringLiteral("<gui name=\"c\"><MenuBar><Menu name=\"m\"><text>M</text>"
                                      "<Action name=\"a\"/></Menu></MenuBar></gui>"));
        factory.addClient(client);
        // A QPointer, because the test asks whether the menu still exists after the client is
        // gone; a plain pointer couldn't tell.
        QPointer<QWidget> menu = factory.container(QStringLiteral("m"), client);
        QVERIFY(qobject_cast<QMenu *>(menu.data()));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("deleted without having been removed")));
        delete client;
        QVERIFY(factory.clients().isEmpty());
        // nothing was unbuilt: the menu stays until its owner deletes it
        QVERIFY(!menu.isNull());
    }

    // The client outlives the factory here. Its factory() must then read as null instead of
    // returning a pointer to the destroyed object.
    void factoryGoneReadsNull()
    {
        ZVelmClient client;
        {
            ZVelmFactory factory(nullptr);
            client.setFactory(&factory);
            QCOMPARE(client.factory(), &factory);
        }
        QVERIFY(!client.factory());
    }
};

// The class with Q_OBJECT sits in a .cpp file, so the code that moc generates for it is included
// below, after the full class definition.
ZVELM_TEST_MAIN(ZVelmClientTest)
#include "tst_zvelmclient.moc"
