// Building clients into shared containers and taking them out again: positions, merge
// points, groups, action lists and the ownership of containers.
#include "zvelmtest.h"

#include "velmfixture.h"

#include <zvelmbuilder.h>
#include <zvelmfactory.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>

using VelmFixture::describe;
using VelmFixture::structure;
using VelmFixture::TextClient;

namespace
{
// Adds small XML documents to a ZVelmFactory as clients, removes them again, and compares the
// menus and toolbars of a real main window with a short text form. gui() wraps a body in a
// document whose name also decides which named merge point the client goes to. Each test starts
// from the window, builder and factory made by init(), gets its clients mostly from client(), and
// ends with cleanup(), which takes everything apart in reverse order. Expected strings come from
// describe() for one widget and from structure() for the whole window.
QString gui(const QString &name, const QString &body)
{
    // arg() with both strings replaces the two markers in one pass, so a percent sign and digit
    // inside the name would not be taken for a marker.
    return QStringLiteral("<gui name=\"%1\" version=\"1\">%2</gui>").arg(name, body);
}
} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so no row sees
// the containers or merge points of another.
class ContainerTreeTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // The order is fixed: the builder is constructed on the window and the factory on the
        // builder.
        m_window = new ZMainWindow;
        m_builder = std::make_unique<ZVelmBuilder>(m_window);
        m_factory = std::make_unique<ZVelmFactory>(m_builder.get());
    }
    void cleanup()
    {
        // Clients leave the factory before they are deleted, since deleting one that is still
        // added brings a warning. Some tests have already removed theirs, so this also calls
        // removeClient() for clients that are no longer added.
        for (TextClient *client : qAsConst(m_clients)) {
            m_factory->removeClient(client);
        }
        qDeleteAll(m_clients);
        // qDeleteAll() leaves the dangling pointers in the list, and the test object lives on
        // through all tests, so the list has to be emptied for the next one.
        m_clients.clear();
        // The factory was given a raw pointer to the builder, and the builder one to the window,
        // so the user goes before what it uses.
        m_factory.reset();
        m_builder.reset();
        delete m_window;
    }

    // Each row adds its documents in order and compares the menu bar afterwards.
    void placement_data()
    {
        QTest::addColumn<QStringList>("documents");
        // The expected text has each menu as name[entries] with blanks between entries; a submenu
        // is written the same way inside its parent.
        QTest::addColumn<QString>("menuBar");

        // The point for B stands behind a1 and a2, at index 2, so b1 and b2 go in ahead of a3.
        const QString fileWithPointForB = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><Action name='a2'/><Merge name='B'/>"
                           "<Action name='a3'/></Menu></MenuBar>"));
        const QString b = gui(QStringLiteral("B"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='b1'/><Action name='b2'/></Menu></MenuBar>"));
        const QString alsoNamedB = gui(
            QStringLiteral("B"), QStringLiteral("<MenuBar><Menu name='file'><Action name='c1'/></Menu></MenuBar>"));
        QTest::newRow("named merge point") << QStringList({fileWithPointForB, b}) << "file[a1 a2 b1 b2 a3]";
        // The first B moves the point on from index 2 to 4, so c1 of the second document with that
        // name follows b2 and does not push in before b1.
        QTest::newRow("same merging name goes after the first")
            << QStringList({fileWithPointForB, b, alsoNamedB}) << "file[a1 a2 b1 b2 c1 a3]";

        // The nameless merge sits in the menu bar itself, at index 1. The new tools menu goes
        // there because no other point is meant for it, and help stays last.
        const QString defaultBeforeHelp = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/></Menu><Merge/>"
                           "<Menu name='help'><Action name='h1'/></Menu></MenuBar>"));
        const QString tools = gui(
            QStringLiteral("B"), QStringLiteral("<MenuBar><Menu name='tools'><Action name='t1'/></Menu></MenuBar>"));
        QTest::newRow("default merge point")
            << QStringList({defaultBeforeHelp, tools}) << "file[a1] tools[t1] help[h1]";
        // The candidates are index 1, before edit, and index 2, after it. Tools must land at 1.
        const QString twoDefaults = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/></Menu><Merge/>"
                           "<Menu name='edit'><Action name='e1'/></Menu><Merge/>"
                           "<Menu name='help'><Action name='h1'/></Menu></MenuBar>"));
        QTest::newRow("only the first unnamed merge counts")
            << QStringList({twoDefaults, tools}) << "file[a1] tools[t1] edit[e1] help[h1]";
        // B's menu bar has no merge element, so what a later client brings goes to the end.
        QTest::newRow("no merge point appends") << QStringList({b, tools}) << "file[b1 b2] tools[t1]";

        // The group stands at index 1. The defining client's own items are each inserted at that
        // same index: a2 gives a1 a2, then a3 gives a1 a3 a2, and a4 is put at the end.
        const QString group = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='edit'><Action name='a1'/><definegroup name='g'/>"
                           "<Action name='a2' group='g'/><Action name='a3' group='g'/><Action name='a4'/>"
                           "</Menu></MenuBar>"));
        // For another client the group's index moves on with each item: b1 goes in at 1 and b2 at
        // 2, so they keep their order and stand before a3 and a2.
        const QString intoGroup = gui(QStringLiteral("B"),
            QStringLiteral("<MenuBar><Menu name='edit'><Action name='b1' group='g'/><Action name='b2' group='g'/>"
                           "</Menu></MenuBar>"));
        QTest::newRow("own group items reverse") << QStringList({group}) << "edit[a1 a3 a2 a4]";
        QTest::newRow("other client's group items in order")
            << QStringList({group, intoGroup}) << "edit[a1 b1 b2 a3 a2 a4]";
        // All three points share the name g and index 1. The items of B ask for group g and must
        // be placed once, by the group, with neither the merge nor the list getting in the way.
        const QString groupIsNotAMerge = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='edit'><Action name='a1'/><Merge name='g'/><definegroup name='g'/>"
                           "<ActionList name='g'/><Action name='a2'/></Menu></MenuBar>"));
        QTest::newRow("group, merge and list of one name are apart")
            << QStringList({groupIsNotAMerge, intoGroup}) << "edit[a1 b1 b2 a2]";

        // A group attribute works on a menu as it does on an action: view goes to index 1, between
        // file and help, where it would otherwise be appended after help.
        const QString groupedMenus = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/></Menu><definegroup name='mid'/>"
                           "<Menu name='help'><Action name='h1'/></Menu></MenuBar>"));
        const QString groupedMenu = gui(QStringLiteral("B"),
            QStringLiteral("<MenuBar><Menu name='view' group='mid'><Action name='v1'/></Menu></MenuBar>"));
        QTest::newRow("container in a group")
            << QStringList({groupedMenus, groupedMenu}) << "file[a1] view[v1] help[h1]";

        // Only a1 is really in the menu when the merge is reached, so its index is 1. Counting
        // missing1 or the declined menu would make it 2 or more and put b1 behind a2.
        const QString skipped = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><Action name='missing1'/>"
                           "<Menu name='gone' deleted='true'><Action name='a9'/></Menu>"
                           "<Merge name='B'/><Action name='a2'/></Menu></MenuBar>"));
        QTest::newRow("unknown actions and declined menus take no place")
            << QStringList({skipped, b}) << "file[a1 b1 b2 a2]";

        // A widget holds the same action only once, so the second a1 adds no entry. The merge
        // index must be 1; with 2, b1 would come after a2.
        const QString repeated = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><Action name='a1'/>"
                           "<Merge name='B'/><Action name='a2'/></Menu></MenuBar>"));
        QTest::newRow("an action listed twice takes one place") << QStringList({repeated, b}) << "file[a1 b1 b2 a2]";

        // The separator, written as a bar, and the spacer, written as a tilde, take one place
        // each. With a1 that puts the merge at index 3.
        const QString custom = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><Separator/><Spacer/>"
                           "<Merge name='B'/><Action name='a2'/></Menu></MenuBar>"));
        QTest::newRow("custom elements count as one item") << QStringList({custom, b}) << "file[a1 | ~ b1 b2 a2]";

        // The tags are all lower case here, yet the existing menu bar and file menu are found
        // again and c1 is appended to them.
        const QString lowerCase = gui(
            QStringLiteral("C"), QStringLiteral("<menubar><menu name='file'><action name='c1'/></menu></menubar>"));
        QTest::newRow("element names in any case") << QStringList({b, lowerCase}) << "file[b1 b2 c1]";

        // Within one document a second menu of the same name must not be folded into the first, so
        // the bar shows two file menus.
        const QString twice = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/></Menu>"
                           "<Menu name='file'><Action name='a2'/></Menu></MenuBar>"));
        QTest::newRow("two menus of one name in one document") << QStringList({twice}) << "file[a1] file[a2]";
        // Reuse looks for the first match in order, so c1 joins a1 and the second file menu is
        // left as it was.
        QTest::newRow("a later client reuses the first of them")
            << QStringList({twice, alsoNamedB}) << "file[a1 c1] file[a2]";

        // The nameless merge in the submenu stands at index 0, before r1, while the file menu
        // around it has no merge point at all.
        const QString nested = gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><Menu name='recent'><Merge/>"
                           "<Action name='r1'/></Menu><Action name='a2'/></Menu></MenuBar>"));
        // Both levels are found again: b1 goes to the submenu's merge point, and b2 is appended to
        // file after a2.
        const QString intoNested = gui(QStringLiteral("B"),
            QStringLiteral("<MenuBar><Menu name='file'><Menu name='recent'><Action name='b1'/></Menu>"
                           "<Action name='b2'/></Menu></MenuBar>"));
        QTest::newRow("submenus are reused too") << QStringList({nested, intoNested}) << "file[a1 recent[b1 r1] a2 b2]";
    }
    void placement()
    {
        QFETCH(QStringList, documents);
        QFETCH(QString, menuBar);
        // The order of the list matters: a client can only use merge points and groups of
        // documents added before it.
        for (const QString &xml : qAsConst(documents)) {
            m_factory->addClient(client(xml));
        }
        QCOMPARE(describe(m_window->menuBar()), menuBar);
    }

    void removedClientLeavesExactly()
    {
        // The point for B is at index 2 of file, and the nameless one at index 1 of the menu bar.
        // B puts three entries into file, as its separator counts too, and one menu into the bar.
        TextClient *a = client(gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><Action name='a2'/><Merge name='B'/>"
                           "<Action name='a3'/></Menu><Merge/><Menu name='help'><Action name='h1'/></Menu>"
                           "</MenuBar>")));
        TextClient *b = client(gui(QStringLiteral("B"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='b1'/><Separator/><Action name='b2'/></Menu>"
                           "<Menu name='tools'><Action name='t1'/></Menu></MenuBar>")));
        m_factory->addClient(a);
        m_factory->addClient(b);
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 a2 b1 | b2 a3] tools[t1] help[h1]"));
        // A QPointer turns null when its object is destroyed, which tells a deleted menu from one
        // merely taken out of the bar.
        QPointer<QWidget> tools = m_factory->container(QStringLiteral("tools"), b);
        QVERIFY(tools);

        m_factory->removeClient(b);
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 a2 a3] help[h1]"));
        QVERIFY(!tools); // B made it and left it empty

        // the merge points were moved back, so B lands where it was
        m_factory->addClient(b);
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 a2 b1 | b2 a3] tools[t1] help[h1]"));
        // A second round catches an index that is not fully moved back. The point goes from 2 to 5
        // when B comes and has to return to 2; any rest would push b1 behind a3.
        m_factory->removeClient(b);
        m_factory->addClient(b);
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 a2 b1 | b2 a3] tools[t1] help[h1]"));
    }

    // A makes the file menu and B only fills it. The test removes the maker first, then the other
    // client, and follows who owns the menu at each step.
    void containersOutliveTheirOwner()
    {
        TextClient *a = client(gui(
            QStringLiteral("A"), QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/></Menu></MenuBar>")));
        TextClient *b = client(gui(
            QStringLiteral("B"), QStringLiteral("<MenuBar><Menu name='file'><Action name='b1'/></Menu></MenuBar>")));
        m_factory->addClient(a);
        m_factory->addClient(b);
        QPointer<QWidget> file = m_factory->container(QStringLiteral("file"), a);
        QVERIFY(file);
        // B uses the menu but did not make it, so a lookup on behalf of B finds nothing.
        QCOMPARE(m_factory->container(QStringLiteral("file"), b), nullptr);

        m_factory->removeClient(a);
        // B's item is still inside, so the menu has to survive the removal of the client that made
        // it.
        QVERIFY(file);
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[b1]"));
        QCOMPARE(m_factory->container(QStringLiteral("file"), a), nullptr); // it belongs to nobody now

        m_factory->removeClient(b);
        QVERIFY(file); // nobody owns it, so nobody removes it
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[]"));
        // A null client finds the menu that has lost its owner, and it is the very same widget as
        // before.
        QCOMPARE(m_factory->container(QStringLiteral("file"), nullptr), file.data());

        m_factory->addClient(b); // and it is reused
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[b1]"));
    }

    void actionLists()
    {
        // The list has index 1 and the nameless merge index 2. Every change before or at the merge
        // has to move it: b1 takes it to 3, and three plugged actions to 6.
        TextClient *a = client(gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><ActionList name='recent'/>"
                           "<Action name='a2'/><Merge/><Action name='a3'/></Menu></MenuBar>")));
        TextClient *b = client(gui(
            QStringLiteral("B"), QStringLiteral("<MenuBar><Menu name='file'><Action name='b1'/></Menu></MenuBar>")));
        m_factory->addClient(a);
        m_factory->addClient(b);
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 a2 b1 a3]"));

        // These actions are made at run time and named in no document; only plugging puts them
        // into the menu.
        const QList<QAction *> three = {a->addNamedAction(QStringLiteral("r1")),
            a->addNamedAction(QStringLiteral("r2")), a->addNamedAction(QStringLiteral("r3"))};
        a->plugActionList(QStringLiteral("recent"), three);
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 r1 r2 r3 a2 b1 a3]"));
        a->unplugActionList(QStringLiteral("recent"));
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 a2 b1 a3]"));
        // A list of another length than the first shows that the shift follows the number of
        // actions: unplugging goes back to 3, and two actions then lead to 5.
        const QList<QAction *> two = {a->addNamedAction(QStringLiteral("s1")), a->addNamedAction(QStringLiteral("s2"))};
        a->plugActionList(QStringLiteral("recent"), two);
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 s1 s2 a2 b1 a3]"));

        // the default point moved past the list, so a new client still lands after b1
        TextClient *c = client(gui(
            QStringLiteral("C"), QStringLiteral("<MenuBar><Menu name='file'><Action name='c1'/></Menu></MenuBar>")));
        m_factory->addClient(c);
        // The merge index is now 5, counting a1, s1, s2, a2 and b1, so c1 comes right before a3.
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 s1 s2 a2 b1 c1 a3]"));

        // only the client that defined the list can plug it
        b->plugActionList(QStringLiteral("recent"), {b->addNamedAction(QStringLiteral("x"))});
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 s1 s2 a2 b1 c1 a3]"));
        // Unplugging under the same name by B must leave the list of A in place as well.
        b->unplugActionList(QStringLiteral("recent"));
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 s1 s2 a2 b1 c1 a3]"));

        // removing the client takes its plugged list with it
        m_factory->removeClient(c);
        m_factory->removeClient(b);
        // The list is still plugged at this moment. Once s1 and s2 are gone with A, the menu is
        // empty and is removed too, so the bar has nothing left to describe.
        m_factory->removeClient(a);
        QCOMPARE(describe(m_window->menuBar()), QString());
    }

    void actionListOutOfRangeIsAppended()
    {
        TextClient *a = client(gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><Action name='a2'/>"
                           "<ActionList name='list'/></Menu></MenuBar>")));
        m_factory->addClient(a);
        QMenu *file = qobject_cast<QMenu *>(m_factory->container(QStringLiteral("file"), a));
        QVERIFY(file);
        // Taken out directly through the widget, the action is not subtracted from the list's
        // index, which stays at 2.
        file->removeAction(a->named(QStringLiteral("a1"))); // behind the factory's back
        // The message has to be announced before the call that causes it, and the test fails if it
        // does not come. With one action left, only the insert positions 0 and 1 exist.
        QTest::ignoreMessage(QtWarningMsg, "Index 2 is not within range (0 - 1)");
        a->plugActionList(QStringLiteral("list"), {a->addNamedAction(QStringLiteral("l1"))});
        // The actions are not lost when the index does not fit: l1 ends up last.
        QCOMPARE(describe(file), QStringLiteral("a2 l1"));
    }

    // A merge without a name is the default point, but a group or action list without one could
    // never be addressed. Both are reported and left out, and the actions around them are built as
    // usual.
    void pointsWithoutName()
    {
        TextClient *a = client(gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><definegroup/><ActionList/>"
                           "<Action name='a2'/></Menu></MenuBar>")));
        QTest::ignoreMessage(QtCriticalMsg, "cannot define group without name!");
        QTest::ignoreMessage(QtCriticalMsg, "cannot define actionlist without name!");
        m_factory->addClient(a);
        QCOMPARE(describe(m_window->menuBar()), QStringLiteral("file[a1 a2]"));
    }

    void states()
    {
        // The result consists of names alone, so a3 is listed although no menu holds it. The mixed
        // case of the tags must make no difference.
        TextClient *a = client(gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><Action name='a2'/></Menu></MenuBar>"
                           "<State name='busy'><enable><Action name='a1'/></enable>"
                           "<disable><Action name='a2'/><action name='a3'/></disable></State>"
                           "<State name='broken'><Enable><Action name='a1'/><Action/><Action name='a2'/></Enable>"
                           "</State><State><enable><Action name='a1'/></enable></State>")));
        m_factory->addClient(a);
        const ZVelmClient::StateActions busy = a->getActionsToChangeForState(QStringLiteral("busy"));
        QCOMPARE(busy.actionsToEnable, QStringList({QStringLiteral("a1")}));
        QCOMPARE(busy.actionsToDisable, QStringList({QStringLiteral("a2"), QStringLiteral("a3")}));
        // a nameless action ends the state where it stands
        const ZVelmClient::StateActions broken = a->getActionsToChangeForState(QStringLiteral("broken"));
        // The nameless action comes between a1 and a2: what was read before it is kept, and a2
        // behind it is not reported.
        QCOMPARE(broken.actionsToEnable, QStringList({QStringLiteral("a1")}));
        QVERIFY(broken.actionsToDisable.isEmpty());
    }

    void toolBarsKnowTheirClients()
    {
        // The toolbar has no merge point, so b1 of the second client is appended after a2.
        TextClient *a = client(gui(QStringLiteral("A"),
            QStringLiteral("<ToolBar name='mainToolBar'><Action name='a1'/><Separator/><Spacer/>"
                           "<Action name='a2'/></ToolBar>")));
        TextClient *b = client(
            gui(QStringLiteral("B"), QStringLiteral("<ToolBar name='mainToolBar'><Action name='b1'/></ToolBar>")));
        m_factory->addClient(a);
        m_factory->addClient(b);
        QCOMPARE(structure(m_window), QStringList({QStringLiteral("ToolBar mainToolBar: a1 | <spacer> a2 b1")}));
        m_factory->removeClient(b);
        QCOMPARE(structure(m_window), QStringList({QStringLiteral("ToolBar mainToolBar: a1 | <spacer> a2")}));
        m_factory->removeClient(a);
        // A made the toolbar and was the last to use it, so the toolbar goes with it.
        QCOMPARE(structure(m_window), QStringList());

        // the toolbar's state went into A's build document
        const QDomElement saved = a->velmBuildDocument().documentElement().firstChildElement(QStringLiteral("ToolBar"));
        // The document given to A has no such attribute, so finding it here shows that it was
        // written to the build document later.
        QCOMPARE(saved.attribute(QStringLiteral("noMerge")), QStringLiteral("1"));
    }

    // A client whose document names a shared toolbar but puts nothing into it must not stay
    // known to the toolbar once it is gone: the context menu asks every known client.
    void toolBarForgetsClientsWithoutItems_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("removed") << false;
        QTest::newRow("destroyed while added") << true;
    }
    void toolBarForgetsClientsWithoutItems()
    {
        QFETCH(bool, destroyed);
        TextClient *a = client(
            gui(QStringLiteral("A"), QStringLiteral("<ToolBar name='mainToolBar'><Action name='a1'/></ToolBar>")));
        // B is not made through client(), because one of the rows deletes it within the test, and
        // cleanup() would then delete it a second time.
        auto *b = new TextClient(gui(QStringLiteral("B"), QStringLiteral("<ToolBar name='mainToolBar'/>")));
        b->setXMLFile(QStringLiteral("bui.rc"), false, false);
        // This text serves as the marker: it turns up in the toolbar's context menu only if the
        // toolbar still asks B for its action.
        b->addNamedAction(QStringLiteral("options_configure_toolbars"))->setText(QStringLiteral("B's configure"));
        m_factory->addClient(a);
        m_factory->addClient(b);
        // Owns B in the row where it is merely removed, and frees it on every way out, including a
        // failed check that returns early.
        std::unique_ptr<TextClient> removed;
        if (destroyed) {
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("deleted without having been removed")));
            delete b;
        } else {
            m_factory->removeClient(b);
            removed.reset(b); // alive while the menu asks, so the check itself stays sound
        }

        auto *toolBar = qobject_cast<ZToolBar *>(m_factory->container(QStringLiteral("mainToolBar"), a));
        QVERIFY(toolBar);
        m_window->show();
        QStringList entries;
        // The entries are checked as soon as sendEvent() returns, so the timer is queued first and
        // has to fire while the menu is open. It copies the texts and closes the menu, which lets
        // the test go on.
        QTimer::singleShot(0, toolBar, [&entries]() {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : menu->actions()) {
                    entries << action->text();
                }
                menu->close();
            }
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), toolBar->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(toolBar, &event);
        // Without this check the next one would also pass if no menu had opened at all.
        QVERIFY(!entries.isEmpty());
        QVERIFY(!entries.contains(QStringLiteral("B's configure")));
    }

    void customElementsDoNotPileUp()
    {
        TextClient *a = client(gui(
            QStringLiteral("A"), QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/></Menu></MenuBar>")));
        // The title element shows up as the second bar in the description, next to the one of the
        // separator.
        TextClient *b = client(gui(QStringLiteral("B"),
            QStringLiteral("<MenuBar><Menu name='file'><Separator/><title>T</title><Action name='b1'/></Menu>"
                           "</MenuBar>")));
        m_factory->addClient(a);
        QWidget *file = m_factory->container(QStringLiteral("file"), a);
        // Counted before B is first added, as the number to come back to.
        const int children = file->children().count();
        for (int i = 0; i < 3; ++i) {
            m_factory->addClient(b);
            QCOMPARE(describe(file), QStringLiteral("a1 | | b1"));
            m_factory->removeClient(b);
        }
        QCOMPARE(describe(file), QStringLiteral("a1"));
        // It is not enough to take the separator and title out of the menu; they must be deleted
        // as well. Two objects left behind per round would add up to six after three rounds.
        QCOMPARE(file->children().count(), children);
    }

    void deletedActionsAndWidgetsAreSkipped()
    {
        TextClient *a = client(gui(QStringLiteral("A"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='a1'/><Action name='a2'/></Menu></MenuBar>"
                           "<ToolBar name='extra'><Action name='a1'/></ToolBar>")));
        m_factory->addClient(a);
        // Here an action and a whole toolbar vanish while the factory still has them on record,
        // and removeClient() must get along without them.
        delete a->named(QStringLiteral("a2"));
        delete m_factory->container(QStringLiteral("extra"), a);
        m_factory->removeClient(a);
        QCOMPARE(structure(m_window), QStringList());
        m_factory->addClient(a);
        // The second build makes a new toolbar, while a2 no longer exists and is passed over like
        // any unknown action.
        QCOMPARE(structure(m_window),
            QStringList({QStringLiteral("MenuBar: file[a1]"), QStringLiteral("ToolBar extra: a1")}));
    }

    void aWidgetStandsForOneElement()
    {
        TextClient *host = client(gui(QStringLiteral("host"),
            QStringLiteral("<MenuBar><Menu name='file'><Action name='h1'/></Menu></MenuBar>"
                           "<ToolBar name='mainToolBar'><Action name='h1'/></ToolBar>")));
        // the one menu bar and a toolbar found by name, met again deeper in another document
        TextClient *odd = client(gui(QStringLiteral("odd"),
            QStringLiteral("<MenuBar><Menu name='odd'><Action name='o1'/><MenuBar><Action name='o2'/></MenuBar>"
                           "<ToolBar name='mainToolBar'><Action name='o3'/></ToolBar><Action name='o4'/></Menu>"
                           "</MenuBar>")));
        m_factory->addClient(host);
        QPointer<QWidget> toolBar = m_factory->container(QStringLiteral("mainToolBar"), host);
        QTest::ignoreMessage(QtWarningMsg, "Skipping MenuBar \"\": its widget already stands for another element");
        QTest::ignoreMessage(
            QtWarningMsg, "Skipping ToolBar \"mainToolBar\": its widget already stands for another element");
        m_factory->addClient(odd);
        // The skipped elements go with their contents, so o2 and o3 appear nowhere. They take no
        // place either: o4 directly follows o1.
        QCOMPARE(structure(m_window),
            QStringList({QStringLiteral("MenuBar: file[h1] odd[o1 o4]"), QStringLiteral("ToolBar mainToolBar: h1")}));
        m_factory->removeClient(odd);
        // The client that was refused the toolbar must not take it along when it leaves.
        QVERIFY(toolBar);
        QCOMPARE(structure(m_window),
            QStringList({QStringLiteral("MenuBar: file[h1]"), QStringLiteral("ToolBar mainToolBar: h1")}));
    }

private:
    // Hands the new client to m_clients, which keeps it until cleanup(). A caller must not delete
    // it, and it still has to be added to the factory.
    TextClient *client(const QString &xml)
    {
        auto *c = new TextClient(xml);
        m_clients.append(c);
        return c;
    }

    ZMainWindow *m_window = nullptr;
    std::unique_ptr<ZVelmBuilder> m_builder;
    // Declared after the builder, so that even plain member destruction would take the factory
    // first.
    std::unique_ptr<ZVelmFactory> m_factory;
    // Owns the clients in the order they were made, which is also the order cleanup() removes them
    // in.
    QList<TextClient *> m_clients;
};

ZVELM_TEST_MAIN(ContainerTreeTest)
#include "tst_containertree.moc"
