// An application shell, a part and a plug-in sharing one main window: added, removed and
// re-added in turn, with action lists and shortcut schemes, the whole window compared each time.
#include "zvelmtest.h"

#include "../composition/velmfixture.h"

#include <zconfiggroup.h>
#include <zsharedconfig.h>
#include <zvelmbuilder.h>
#include <zvelmfactory.h>

#include <QSet>
#include <QStandardPaths>

using VelmFixture::structure;
using VelmFixture::TextClient;

namespace
{
// The positions here decide every expected string below. The part's File items go to the Merge
// before the separator, new menus go to the unnamed Merge between Edit and Settings, and items of
// the group edit_tools go between the Edit separator and edit_select_all. The file_recent list is
// not plugged in this test, so it adds nothing.
const char s_shell[] = R"(<gui name="shell" version="1">
 <MenuBar>
  <Menu name="file"><text>&amp;File</text>
   <Action name="file_new"/><Action name="file_open"/>
   <ActionList name="file_recent"/>
   <Merge name="part"/>
   <Separator/>
   <Action name="file_quit"/>
  </Menu>
  <Menu name="edit"><text>&amp;Edit</text>
   <Action name="edit_undo"/><Separator/><definegroup name="edit_tools"/><Action name="edit_select_all"/>
  </Menu>
  <Merge/>
  <Menu name="settings"><text>&amp;Settings</text><Action name="options_configure"/></Menu>
  <Menu name="help"><text>&amp;Help</text><Action name="help_about"/></Menu>
 </MenuBar>
 <ToolBar name="mainToolBar"><text>Main Toolbar</text>
  <Action name="file_new"/><Action name="file_open"/><Merge/><Separator/><Action name="help_about"/>
 </ToolBar>
</gui>)";

// The file and edit menus have no text because they join the shell's menus by name. In the view
// menu the order is separator, view_modes list, Merge, part_zoom, so plugged modes come before
// items merged from another client, and both come before the submenu.
const char s_part[] = R"(<gui name="part" version="1">
 <MenuBar>
  <Menu name="file"><Action name="part_save"/><Action name="part_print"/></Menu>
  <Menu name="edit"><Action name="part_find" group="edit_tools"/></Menu>
  <Menu name="view"><text>&amp;View</text>
   <Action name="part_zoom_in"/><Action name="part_zoom_out"/><Separator/>
   <ActionList name="view_modes"/><Merge/>
   <Menu name="part_zoom"><text>Zoom</text><Action name="part_fit"/></Menu>
  </Menu>
 </MenuBar>
 <ToolBar name="mainToolBar"><Action name="part_save"/></ToolBar>
 <ToolBar name="partToolBar"><text>Part</text>
  <Action name="part_zoom_in"/><Separator/><Action name="part_zoom_out"/>
 </ToolBar>
</gui>)";

// Adds items to containers of both other clients: the shell's edit menu, and the part's view menu
// and partToolBar. Only the tools menu is its own, and that difference shows when clients are
// removed.
const char s_plugin[] = R"(<gui name="plugin" version="1">
 <MenuBar>
  <Menu name="edit"><Action name="plugin_spell" group="edit_tools"/></Menu>
  <Menu name="view"><Action name="plugin_outline"/></Menu>
  <Menu name="tools"><text>&amp;Tools</text>
   <Action name="plugin_run"/><Separator/><Action name="plugin_config"/>
  </Menu>
 </MenuBar>
 <ToolBar name="partToolBar"><Action name="plugin_run"/></ToolBar>
</gui>)";

// Gives a list because shortcuts() returns one, so the two can be compared directly. Portable text
// keeps the comparison independent of the language.
QList<QKeySequence> keys(const char *text)
{
    return QKeySequence::listFromString(QString::fromLatin1(text), QKeySequence::PortableText);
}
} // namespace

// One long test, since each step starts from the window the previous step left behind. After each
// change structure() renders the window as strings, with the menu bar at index 0 and the toolbars
// after it; brackets hold a menu's items and a bar stands for a separator. Moving or dropping a
// step changes the expected order in the later ones.
class ThreeClientsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void composeAndTakeApart()
    {
        // Locals are destroyed in reverse order, so the clients go before the factory, the factory
        // before the builder and the builder before the window.
        ZMainWindow window;
        ZVelmBuilder builder(&window);
        ZVelmFactory factory(&builder);
        TextClient shell(QString::fromUtf8(s_shell));
        TextClient part(QString::fromUtf8(s_part));
        TextClient plugin(QString::fromUtf8(s_plugin));
        // The defaults are set before any scheme is chosen; the Default scheme has to bring back
        // exactly Ctrl+S and Ctrl+R later on.
        ZActionCollection::setDefaultShortcut(part.named(QStringLiteral("part_save")), QKeySequence(QStringLiteral("Ctrl+S")));
        ZActionCollection::setDefaultShortcut(plugin.named(QStringLiteral("plugin_run")), QKeySequence(QStringLiteral("Ctrl+R")));

        factory.addClient(&shell);
        // Merge points, the group and the unplugged list leave no trace in the window as long as
        // nobody fills them.
        QCOMPARE(structure(&window),
            QStringList({
                "MenuBar: file[file_new file_open | file_quit] edit[edit_undo | edit_select_all] "
                "settings[options_configure] help[help_about]",
                "ToolBar mainToolBar: file_new file_open | help_about",
            }));

        factory.addClient(&part);
        factory.addClient(&plugin);
        // In edit_tools the items follow the order of adding, part_find before plugin_spell. The
        // view and tools menus stand at the shell's unnamed Merge, and plugin_outline stands at
        // the view menu's Merge, after the separator and before part_zoom.
        const QStringList all = {
            "MenuBar: file[file_new file_open part_save part_print | file_quit] "
            "edit[edit_undo | part_find plugin_spell edit_select_all] "
            "view[part_zoom_in part_zoom_out | plugin_outline part_zoom[part_fit]] "
            "tools[plugin_run | plugin_config] settings[options_configure] help[help_about]",
            "ToolBar mainToolBar: file_new file_open part_save | help_about",
            "ToolBar partToolBar: part_zoom_in | part_zoom_out plugin_run",
        };
        QCOMPARE(structure(&window), all);

        // the part's view menu and toolbar stay for the plug-in's items, without owner
        factory.removeClient(&part);
        // Separators belong to the client that brought them: partToolBar loses its separator with
        // the part, while the shell's separator in the file menu stays.
        QCOMPARE(structure(&window),
            QStringList({
                "MenuBar: file[file_new file_open | file_quit] edit[edit_undo | plugin_spell edit_select_all] "
                "view[plugin_outline] tools[plugin_run | plugin_config] settings[options_configure] help[help_about]",
                "ToolBar mainToolBar: file_new file_open | help_about",
                "ToolBar partToolBar: plugin_run",
            }));

        // back at its merge points; where the plug-in's items now stand first, they stay first
        factory.addClient(&part);
        // The group edit_tools already holds plugin_spell, so part_find now comes second. In the
        // same way the part's whole run of view items follows plugin_outline. The file menu and
        // mainToolBar look as they did the first time, because the plug-in has nothing there.
        QCOMPARE(structure(&window),
            QStringList({
                "MenuBar: file[file_new file_open part_save part_print | file_quit] "
                "edit[edit_undo | plugin_spell part_find edit_select_all] "
                "view[plugin_outline part_zoom_in part_zoom_out | part_zoom[part_fit]] "
                "tools[plugin_run | plugin_config] settings[options_configure] help[help_about]",
                "ToolBar mainToolBar: file_new file_open part_save | help_about",
                "ToolBar partToolBar: plugin_run part_zoom_in | part_zoom_out",
            }));

        // the shell's containers stay where others have items, the rest go
        factory.removeClient(&shell);
        // Settings and help held only the shell's items and disappear with it, as do the shell's
        // separators in file, edit and mainToolBar. The value is kept because unplugging the
        // action list below must lead back to it exactly.
        const QStringList withoutShell = {
            "MenuBar: file[part_save part_print] edit[plugin_spell part_find] "
            "view[plugin_outline part_zoom_in part_zoom_out | part_zoom[part_fit]] tools[plugin_run | plugin_config]",
            "ToolBar mainToolBar: part_save",
            "ToolBar partToolBar: plugin_run part_zoom_in | part_zoom_out",
        };
        QCOMPARE(structure(&window), withoutShell);
        QVERIFY(shell.factory() == nullptr);

        // the part's action list: plugged, unplugged, plugged again with fewer actions
        const QList<QAction *> modes = {part.addNamedAction(QStringLiteral("mode_a")),
            part.addNamedAction(QStringLiteral("mode_b")), part.addNamedAction(QStringLiteral("mode_c"))};
        // The part is already in the factory, so plugging has to change the window at once. The
        // modes appear at the ActionList's place, between the separator and part_zoom.
        part.plugActionList(QStringLiteral("view_modes"), modes);
        QCOMPARE(structure(&window).at(0),
            QStringLiteral("MenuBar: file[part_save part_print] edit[plugin_spell part_find] "
                           "view[plugin_outline part_zoom_in part_zoom_out | mode_a mode_b mode_c part_zoom[part_fit]] "
                           "tools[plugin_run | plugin_config]"));
        part.unplugActionList(QStringLiteral("view_modes"));
        QCOMPARE(structure(&window), withoutShell);
        // mid(1) drops mode_a and leaves mode_b and mode_c. If the first list were remembered,
        // mode_a would turn up again.
        part.plugActionList(QStringLiteral("view_modes"), modes.mid(1));
        const QStringList replugged = {
            "MenuBar: file[part_save part_print] edit[plugin_spell part_find] "
            "view[plugin_outline part_zoom_in part_zoom_out | mode_b mode_c part_zoom[part_fit]] "
            "tools[plugin_run | plugin_config]",
            "ToolBar mainToolBar: part_save",
            "ToolBar partToolBar: plugin_run part_zoom_in | part_zoom_out",
        };
        QCOMPARE(structure(&window), replugged);

        // schemes change shortcuts, never the structure
        const QString schemeFile = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral("/shortcuts/Vim");
        // The file has to exist before the scheme is switched to. It names part_save and mode_b
        // but leaves out plugin_run, so the checks cover a replaced shortcut, a new one and a
        // missing one.
        QVERIFY(ZVelmTest::writeFile(schemeFile,
            "<gui version=\"1\"><ActionProperties><Action name=\"part_save\" shortcut=\"Ctrl+W\"/>"
            "<Action name=\"mode_b\" shortcut=\"Alt+B\"/></ActionProperties></gui>"));
        factory.changeShortcutScheme(QStringLiteral("Vim"));
        QCOMPARE(structure(&window), replugged);
        QCOMPARE(part.named(QStringLiteral("part_save"))->shortcuts(), keys("Ctrl+W"));
        QCOMPARE(part.named(QStringLiteral("mode_b"))->shortcuts(), keys("Alt+B"));
        // An action the scheme does not mention ends up without a shortcut; it does not keep its
        // default Ctrl+R.
        QVERIFY(plugin.named(QStringLiteral("plugin_run"))->shortcuts().isEmpty());
        factory.changeShortcutScheme(QStringLiteral("Default"));
        QCOMPARE(structure(&window), replugged);
        QCOMPARE(part.named(QStringLiteral("part_save"))->shortcuts(), keys("Ctrl+S"));
        QCOMPARE(plugin.named(QStringLiteral("plugin_run"))->shortcuts(), keys("Ctrl+R"));
        // No default was ever set for mode_b, so going back to Default must clear Alt+B and not
        // leave it behind.
        QVERIFY(part.named(QStringLiteral("mode_b"))->shortcuts().isEmpty());
        // A second switch shows that the scheme can be applied again after the defaults were
        // restored. The line after the check returns to Default for the remaining steps.
        factory.changeShortcutScheme(QStringLiteral("Vim"));
        QCOMPARE(part.named(QStringLiteral("part_save"))->shortcuts(), keys("Ctrl+W"));
        factory.changeShortcutScheme(QStringLiteral("Default"));

        // a shell added last finds the ownerless containers and fills them again
        factory.addClient(&shell);
        // The toolbar already holds part_save, so the shell's items line up behind it. When the
        // shell came first, part_save stood after file_open instead.
        QCOMPARE(structure(&window).at(1), QStringLiteral("ToolBar mainToolBar: part_save file_new file_open | help_about"));
        factory.removeClient(&shell);
        // The shell's second removal must leave the others untouched, including the two plugged
        // modes.
        QCOMPARE(structure(&window), replugged);

        // with every client gone, none of their actions is left anywhere
        factory.removeClient(&part);
        factory.removeClient(&plugin);
        QSet<QAction *> clientActions;
        // The shell is included although it was removed earlier, so that leftovers from its two
        // stays are found as well. The collections also hold the mode actions, which came from
        // addNamedAction().
        for (TextClient *client : {&shell, &part, &plugin}) {
            const auto actions = client->actionCollection()->actions();
            for (QAction *a : actions) {
                clientActions.insert(a);
            }
        }
        const auto left = VelmFixture::pluggedInWindow(&window);
        for (QAction *a : left) {
            QVERIFY2(!clientActions.contains(a), qPrintable(a->objectName()));
        }
        // Containers that outlived the client that made them stay behind empty: file, edit and
        // mainToolBar from the shell, view and partToolBar from the part. The tools menu lost its
        // own maker last, with no other client's items in it, and is gone.
        QCOMPARE(structure(&window),
            QStringList({"MenuBar: file[] edit[] view[]", "ToolBar mainToolBar: ", "ToolBar partToolBar: "}));
        QVERIFY(factory.clients().isEmpty());
    }
};

ZVELM_TEST_MAIN(ThreeClientsTest)
#include "tst_threeclients.moc"
