// Right-clicking menu entries: setting a shortcut and adding the entry to a toolbar,
// with the changes kept in the client's per-user document.
#include "zvelmtest.h"

#include "popupwaiter.h"

#include "zmenumenuhandler_p.h"
#include "zmessagebox_p.h"

#include <zactioncollection.h>
#include <zkeysequencewidget.h>
#include <zmainwindow.h>
#include <zselectaction.h>
#include <zshortcutwidget.h>
#include <ztoolbar.h>
#include <zvelmbuilder.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>

#include <QDialogButtonBox>
#include <QDomDocument>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>

using AidsTest::rightClick;
using AidsTest::whenContextMenuShows;
using AidsTest::whenDialogShows;

namespace
{
// Installed as the window's ui file by initTestCase(). Each of the three toolbars starts with
// file_quit alone, so adding file_open is a visible change while adding file_quit to one of them
// is a duplicate. One toolbar has a title, one has none and one carries noEdit, and the tests rely
// on that order and on those names.
const char document[]
    = "<!DOCTYPE gui>\n"
      "<gui name=\"zvelmaids\" version=\"1\">\n"
      " <MenuBar>\n"
      "  <Menu name=\"file\"><text>File</text>\n"
      "   <Action name=\"file_open\"/>\n"
      "   <Separator/>\n"
      "   <Action name=\"file_quit\"/>\n"
      "  </Menu>\n"
      " </MenuBar>\n"
      " <ToolBar name=\"mainToolBar\"><text>Main Toolbar</text><Action name=\"file_quit\"/></ToolBar>\n"
      " <ToolBar name=\"extraToolBar\"><Action name=\"file_quit\"/></ToolBar>\n"
      " <ToolBar name=\"lockedToolBar\" noEdit=\"true\"><text>Locked</text><Action "
      "name=\"file_quit\"/></ToolBar>\n"
      "</gui>\n";

// A main window that builds itself from the document above, as applications' windows do.
class BuiltWindow : public ZMainWindow, public ZVelmBuilder, public ZVelmClient
{
public:
    // The builder, the factory, the component name, the actions and the file name are all set up
    // before addClient() at the end, because that call builds the menus and toolbars from them.
    BuiltWindow()
        : ZVelmBuilder(this)
    {
        setClientBuilder(this);
        m_factory = new ZVelmFactory(this, this);
        // The same name as in the gui element of the document and in the directory of localFile().
        // If they drift apart, the tests look for the per-user document in the wrong place.
        setComponentName(QStringLiteral("zvelmaids"), QStringLiteral("Aids Test"));
        // The names have to match the Action elements of the document, which refer to actions by
        // these strings. The name also serves as the text, so file_quit is displayed as its own
        // name.
        for (const char *name : {"file_open", "file_quit"}) {
            auto *action = new QAction(QString::fromLatin1(name), this);
            actionCollection()->addAction(QString::fromLatin1(name), action);
        }
        actionCollection()->action(QStringLiteral("file_open"))->setText(QStringLiteral("&Open"));
        // A default shortcut on the second action lets configureShortcut() check that saving a
        // change to file_open leaves the others as they were.
        actionCollection()->setDefaultShortcut(named("file_quit"), QKeySequence(QStringLiteral("Ctrl+Q")));
        setXMLFile(QStringLiteral("aidsui.rc"));
        m_factory->addClient(this);
    }
    // The body of a destructor runs before the base classes are destroyed, so the factory lets go
    // of the client while its window, builder and client parts are all still intact.
    ~BuiltWindow() override { m_factory->removeClient(this); }

    // The built menu is found by its object name, which is the name attribute of the Menu element.
    // The result is null if the document did not produce it.
    QMenu *fileMenu() const { return findChild<QMenu *>(QStringLiteral("file")); }
    QAction *named(const char *name) const { return actionCollection()->action(QString::fromLatin1(name)); }

private:
    ZVelmFactory *m_factory;
};

// Entry texts in menu order. Separators are not skipped, so an unexpected one makes a comparison
// with an expected list fail.
QStringList texts(const QMenu *menu)
{
    QStringList result;
    const QList<QAction *> actions = menu->actions();
    for (QAction *a : actions) {
        result.append(a->text());
    }
    return result;
}

// The per-user copy, kept in the writable data location. The document from initTestCase() goes to
// a different place, so the existence of this path tells whether the handler has saved anything.
QString localFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/zvelm5/zvelmaids/aidsui.rc");
}

// The action names listed by the ToolBar element @p name of the per-user document.
QStringList toolBarActionsInLocalFile(const QString &name, int *elements = nullptr)
{
    QDomDocument doc;
    // The result of parsing is not checked here. A missing or unreadable file leaves the document
    // empty, which gives an empty list and a count of 0, and the caller's comparison then fails.
    doc.setContent(ZVelmTest::readFile(localFile()));
    QStringList result;
    int count = 0;
    for (QDomElement e = doc.documentElement().firstChildElement(QStringLiteral("ToolBar")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("ToolBar"))) {
        if (e.attribute(QStringLiteral("name")) != name) {
            continue;
        }
        // Actions of several elements with the same name would be joined into one list, so the
        // count is what reveals a toolbar that was written twice.
        ++count;
        for (QDomElement a = e.firstChildElement(QStringLiteral("Action")); !a.isNull();
             a = a.nextSiblingElement(QStringLiteral("Action"))) {
            result.append(a.attribute(QStringLiteral("name")));
        }
    }
    // The count is optional, for callers that only want the names.
    if (elements) {
        *elements = count;
    }
    return result;
}

// Uses popup(), which returns at once, rather than exec(), which would block the test. Null means
// that the menu never reached the screen, so callers verify the result before they send it events.
QMenu *openMenu(QMenu *menu)
{
    menu->popup(QPoint(30, 30));
    return QTest::qWaitForWindowExposed(menu) ? menu : nullptr;
}

// Gives null for an unknown name. Looking that up with indexOf() then yields -1, which the tests
// check before using the index.
ZToolBar *toolBarNamed(ZMainWindow *window, const QString &name)
{
    const QList<ZToolBar *> bars = window->toolBars();
    for (ZToolBar *b : bars) {
        if (b->objectName() == name) {
            return b;
        }
    }
    return nullptr;
}
} // namespace

// Most tests open the File menu of a BuiltWindow, register a callback for the context menu and
// then right-click an entry. The callback has to be registered first, because the checks directly
// after rightClick() read what it recorded. Each BuiltWindow reads the per-user document if there
// is one, so a second window stands for a restart of the application.
class MenuMenuHandlerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Standard locations are sorted from high to low priority and the writable one comes
        // first. Taking the last puts the document where a per-user copy can override it.
        const QString installed = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation).last()
            + QStringLiteral("/zvelm5/zvelmaids/aidsui.rc");
        QVERIFY(ZVelmTest::writeFile(installed, document));
    }
    // Runs after every test function and every data row, failed ones included, so nothing carries
    // over into the next window.
    void cleanup()
    {
        // A document left behind would be loaded by the next BuiltWindow and would also break the
        // tests which expect that no such file exists.
        QFile::remove(localFile());
        // The hook may hold references to local variables of the test that just ended, so it must
        // not survive it.
        VeskoPrivate::setMessageBoxHook({});
        // Popups stack. Closing the active one uncovers the one below, hence the loop until none
        // is left.
        while (QWidget *popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }

    void contextMenuInMainWindow()
    {
        BuiltWindow window;
        QMenu *menu = openMenu(window.fileMenu());
        QVERIFY(menu);
        QStringList entries;
        QStringList toolBars;
        const auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
            entries = texts(context);
            // Checked before indexing, so a missing toolbar submenu shows up as a failed
            // comparison below instead of a crash in the callback.
            if (context->actions().size() > 1 && context->actions().at(1)->menu()) {
                toolBars = texts(context->actions().at(1)->menu());
            }
            context->close();
        });
        rightClick(menu, menu->actionGeometry(window.named("file_open")).center());
        QCOMPARE(entries, (QStringList{QStringLiteral("Configure Shortcut..."), QStringLiteral("Add to Toolbar")}));
        // a toolbar without a title goes by its object name
        QCOMPARE(toolBars,
            (QStringList{QStringLiteral("Main Toolbar"), QStringLiteral("extraToolBar"), QStringLiteral("Locked")}));
        // Closing the context menu must leave the menu underneath open.
        QVERIFY(menu->isVisible());
        menu->close();
    }

    void nothingForSeparatorsOrEmptySpace_data()
    {
        QTest::addColumn<bool>("separator");
        QTest::newRow("separator") << true;
        QTest::newRow("outside the entries") << false;
    }
    // The event is built by hand so that its position can lie on the separator or outside the menu
    // altogether, where there is no entry to aim at.
    void nothingForSeparatorsOrEmptySpace()
    {
        QFETCH(bool, separator);
        BuiltWindow window;
        QMenu *menu = openMenu(window.fileMenu());
        QVERIFY(menu);
        QAction *sep = nullptr;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator()) {
                sep = a;
            }
        }
        QVERIFY(sep);
        bool shown = false;
        // The callback is expected not to run. It still closes the menu, so that a failure ends in
        // the check below rather than with a popup left open.
        const auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
            shown = true;
            context->close();
        });
        // The second point is 5 pixels below the bottom edge: for a menu 80 pixels high it is y =
        // 85, where no entry can be.
        const QPoint at
            = separator ? menu->actionGeometry(sep).center() : QPoint(menu->width() / 2, menu->height() + 5);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, menu->mapToGlobal(at));
        QCoreApplication::sendEvent(menu, &event);
        // Gives a menu that opens with a delay the time to appear before its absence is checked.
        QTest::qWait(50);
        QVERIFY(!shown);
        menu->close();
    }

    void keyboardContextMenu()
    {
        BuiltWindow window;
        QMenu *menu = openMenu(window.fileMenu());
        QVERIFY(menu);
        // no highlighted entry: nothing, and the key is not the menu's
        QVERIFY(!menu->activeAction());
        bool shown = false;
        auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
            shown = true;
            context->close();
        });
        QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(), menu->mapToGlobal(QPoint()));
        // Events are created accepted. Clearing the flag first makes the check after sending
        // meaningful.
        key.ignore();
        QCoreApplication::sendEvent(menu, &key);
        QTest::qWait(50);
        QVERIFY(!shown);
        QVERIFY(key.isAccepted());

        menu->setActiveAction(window.named("file_quit"));
        QPoint at;
        // Replaces the first callback, which must not have run up to here. From now on the menu is
        // expected, and its position is recorded before it closes.
        waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
            shown = true;
            at = context->pos();
            context->close();
        });
        QContextMenuEvent again(QContextMenuEvent::Keyboard, QPoint(), menu->mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(menu, &again);
        QVERIFY(shown);
        // The event itself carried the menu's top left corner, so a match with the centre of
        // file_quit shows that the highlighted entry decides the position.
        QCOMPARE(at, menu->mapToGlobal(menu->actionGeometry(window.named("file_quit")).center()));
        menu->close();
    }

    // A press beside the context menu should only dismiss it, even though press and release both
    // land on an entry of the menu below.
    void pressOutsideClosesWithoutTriggering()
    {
        BuiltWindow window;
        QMenu *menu = openMenu(window.fileMenu());
        QVERIFY(menu);
        QSignalSpy quit(window.named("file_quit"), &QAction::triggered);
        QSignalSpy open(window.named("file_open"), &QAction::triggered);
        bool closed = false;
        const auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
            const QPoint onQuit = menu->actionGeometry(window.named("file_quit")).center();
            // Sent from inside the callback, while the context menu is still open. The point is
            // over file_quit in the File menu.
            QMouseEvent press(QEvent::MouseButtonPress, onQuit, menu->mapToGlobal(onQuit), Qt::LeftButton,
                Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(menu, &press);
            closed = !context->isVisible();
            // Closes it by hand if the press did not, so the test can go on and report the
            // failure.
            if (!closed) {
                context->close();
            }
        });
        rightClick(menu, menu->actionGeometry(window.named("file_open")).center());
        QVERIFY(closed);
        // the button comes up over an entry of the menu below
        menu->setActiveAction(window.named("file_quit"));
        const QPoint onQuit = menu->actionGeometry(window.named("file_quit")).center();
        // A menu triggers its active entry when the button is released. That is why file_quit is
        // made active first: without it the release would do nothing anyway and the spies would
        // prove nothing.
        QMouseEvent release(QEvent::MouseButtonRelease, onQuit, menu->mapToGlobal(onQuit), Qt::LeftButton, Qt::NoButton,
            Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &release);
        QCOMPARE(quit.count(), 0);
        QCOMPARE(open.count(), 0);
        menu->close();
    }

    void configureShortcut_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    // The context menu callback triggers the first entry, which opens the dialog, and the dialog
    // callback fills it in and clicks a button. The result is checked on the live action first and
    // then in a fresh window.
    void configureShortcut()
    {
        QFETCH(bool, accept);
        const QKeySequence wanted(QStringLiteral("Ctrl+Shift+O"));
        {
            BuiltWindow window;
            QMenu *menu = openMenu(window.fileMenu());
            QVERIFY(menu);
            QList<QKeySequence> preset;
            QWidget *dialogParent = nullptr;
            const auto waitDialog = whenDialogShows([&](QDialog *dialog) {
                dialogParent = dialog->parentWidget();
                auto *editor = dialog->findChild<ZShortcutWidget *>();
                // A failed check in a callback only leaves the callback, not the test function.
                // The later comparisons still run.
                QVERIFY(editor);
                preset = editor->shortcut();
                editor->setShortcut({wanted});
                auto *buttons = dialog->findChild<QDialogButtonBox *>();
                QTest::mouseClick(
                    buttons->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
            });
            // The dialog opens from within this callback, so the one for the dialog has to be
            // registered earlier.
            const auto waitMenu
                = whenContextMenuShows(menu, [&](QMenu *context) { context->actions().at(0)->trigger(); });
            rightClick(menu, menu->actionGeometry(window.named("file_open")).center());
            QCOMPARE(dialogParent, &window);
            // value(0) gives an empty sequence for an empty list too, so both forms of having no
            // shortcut pass.
            QVERIFY(preset.value(0).isEmpty());
            QCOMPARE(window.named("file_open")->shortcut(), accept ? wanted : QKeySequence());
            menu->close();
        }
        // kept in the per-user document and back after a restart
        BuiltWindow again;
        // The first window went out of scope above, so nothing but the stored document can bring
        // the shortcut back. After Cancel it has to be empty.
        QCOMPARE(again.named("file_open")->shortcut(), accept ? wanted : QKeySequence());
        QCOMPARE(again.named("file_quit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    }

    // the new shortcut is checked against every client of the window, and taken from the one that had it
    void configureShortcutStealsFromOtherClients()
    {
        const QKeySequence wanted(QStringLiteral("Ctrl+Alt+J"));
        BuiltWindow window;
        ZVelmClient part; // an embedded component's client
        // A component name of its own and a separate action collection, so a conflict is found
        // only if the check looks beyond the window's own client.
        part.setComponentName(QStringLiteral("zvelmaidspart"), QStringLiteral("Aids Part"));
        QAction *taken = part.actionCollection()->addAction(QStringLiteral("part_jump"));
        taken->setText(QStringLiteral("Jump Ahead"));
        part.actionCollection()->setDefaultShortcut(taken, wanted);
        // The qualified call picks the factory() of the client base. It is the factory the window
        // added itself to in its constructor.
        window.ZVelmClient::factory()->addClient(&part);
        // Declared after the part, so it runs before the part is destroyed, also when a failed
        // check returns early.
        const auto removePart = qScopeGuard([&] { window.ZVelmClient::factory()->removeClient(&part); });
        QMenu *menu = openMenu(window.fileMenu());
        QVERIFY(menu);

        QStringList asked;
        // Answers the question in place of the user and keeps its text. Continue agrees to taking
        // the shortcut away from the other action.
        VeskoPrivate::setMessageBoxHook([&](QDialog *box) {
            asked.append(box->findChild<QLabel *>(QStringLiteral("messageText"))->text());
            return ZMessageBox::Continue;
        });
        const auto waitDialog = whenDialogShows([&](QDialog *dialog) {
            auto *editor = dialog->findChild<ZKeySequenceWidget *>(QStringLiteral("priEditor"));
            QVERIFY(editor);
            // Goes through the primary editor with CheckAvailability, unlike configureShortcut(),
            // which sets the value on the whole widget. The check is what brings up the question.
            editor->setKeySequence(wanted, ZKeySequenceWidget::CheckAvailability);
            dialog->accept();
        });
        const auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) { context->actions().at(0)->trigger(); });
        rightClick(menu, menu->actionGeometry(window.named("file_open")).center());
        menu->close();

        // Exactly one question: accepting the dialog must not ask a second time.
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked.first().contains(QStringLiteral("Jump Ahead")), qPrintable(asked.first()));
        QCOMPARE(window.named("file_open")->shortcut(), wanted);
        QVERIFY(taken->shortcut().isEmpty());
    }

    // The stored column lists the actions expected in the toolbar's element afterwards, in order.
    // A new action goes to the end, after file_quit.
    void addToToolBar_data()
    {
        QTest::addColumn<QString>("toolBar");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("toolbar the document names") << "mainToolBar"
                                                    << "file_open" << QStringList{"file_quit", "file_open"};
        QTest::newRow("already there: not twice") << "mainToolBar"
                                                  << "file_quit" << QStringList{"file_quit"};
        QTest::newRow("toolbar without title") << "extraToolBar"
                                               << "file_open" << QStringList{"file_quit", "file_open"};
    }
    void addToToolBar()
    {
        QFETCH(QString, toolBar);
        QFETCH(QString, action);
        QFETCH(QStringList, stored);
        {
            BuiltWindow window;
            QMenu *menu = openMenu(window.fileMenu());
            QVERIFY(menu);
            // The toolbar list in the context menu has the order of toolBars(), so the position
            // there also selects the item to trigger.
            const int index = window.toolBars().indexOf(toolBarNamed(&window, toolBar));
            QVERIFY(index >= 0);
            QAction *entry = window.named(action.toLatin1().constData());
            const auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
                auto *select = qobject_cast<ZSelectAction *>(context->actions().at(1));
                QVERIFY(select);
                select->itemAction(index)->trigger();
                // Triggering the item from code does not close the menu as a click would.
                context->close();
            });
            rightClick(menu, menu->actionGeometry(entry).center());
            // on the toolbar at once
            QVERIFY(toolBarNamed(&window, toolBar)->actions().contains(entry));
            menu->close();
        }
        int elements = 0;
        // This call also fills in the element count, so it has to come before the check of that
        // count.
        QCOMPARE(toolBarActionsInLocalFile(toolBar, &elements), stored);
        // One element means that the existing one was changed in place, with no second one of the
        // same name beside it. The row that adds nothing new expects the element in the per-user
        // document as well.
        QCOMPARE(elements, 1);
        // the rebuilt window shows it from the per-user document
        BuiltWindow again;
        QVERIFY(toolBarNamed(&again, toolBar)->actions().contains(again.named(action.toLatin1().constData())));
    }

    void addToToolBarTheDocumentLacks()
    {
        BuiltWindow window;
        // Created in code and parented to the window after it was built, so the window lists the
        // toolbar although the document has no element for it.
        auto *bar = new ZToolBar(QStringLiteral("newToolBar"), &window, false);
        bar->setWindowTitle(QStringLiteral("New"));
        QMenu *menu = openMenu(window.fileMenu());
        QVERIFY(menu);
        const int index = window.toolBars().indexOf(bar);
        QVERIFY(index >= 0);
        const auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
            auto *select = qobject_cast<ZSelectAction *>(context->actions().at(1));
            QCOMPARE(select->items().value(index), QStringLiteral("New"));
            select->itemAction(index)->trigger();
            context->close();
        });
        rightClick(menu, menu->actionGeometry(window.named("file_open")).center());
        menu->close();

        QDomDocument doc;
        QVERIFY(doc.setContent(ZVelmTest::readFile(localFile())));
        // A toolbar unknown to the document gets a new element at the end.
        const QDomElement last = doc.documentElement().lastChildElement();
        QCOMPARE(last.tagName(), QStringLiteral("ToolBar"));
        QCOMPARE(last.attribute(QStringLiteral("name")), QStringLiteral("newToolBar"));
        // The action is the only child, so the title "New" is not stored as a text element.
        QCOMPARE(last.childNodes().size(), 1);
        QCOMPARE(last.firstChildElement().tagName(), QStringLiteral("Action"));
        QCOMPARE(last.firstChildElement().attribute(QStringLiteral("name")), QStringLiteral("file_open"));
        // the rest of the document is kept
        QVERIFY(!doc.documentElement().firstChildElement(QStringLiteral("MenuBar")).isNull());
    }

    void lockedToolBarIsNotWritten()
    {
        BuiltWindow window;
        QMenu *menu = openMenu(window.fileMenu());
        QVERIFY(menu);
        const int index = window.toolBars().indexOf(toolBarNamed(&window, QStringLiteral("lockedToolBar")));
        QVERIFY(index >= 0);
        const auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
            // Announced right before the trigger. Qt Test also fails the test if the expected
            // warning never comes.
            QTest::ignoreMessage(QtWarningMsg, "The toolbar is not editable");
            qobject_cast<ZSelectAction *>(context->actions().at(1))->itemAction(index)->trigger();
            context->close();
        });
        rightClick(menu, menu->actionGeometry(window.named("file_open")).center());
        menu->close();
        // Nothing may be saved at all, not even an unchanged copy of the document. cleanup() makes
        // sure that no file is left from an earlier test.
        QVERIFY(!QFile::exists(localFile()));
    }

    void actionOutsideTheCollections()
    {
        BuiltWindow window;
        QMenu *menu = openMenu(window.fileMenu());
        QVERIFY(menu);
        // Put into the menu directly and into no action collection. The object name is set because
        // the warning below identifies the action by it.
        auto *stray = new QAction(QStringLiteral("Stray"), menu);
        stray->setObjectName(QStringLiteral("stray_action"));
        menu->addAction(stray);

        auto waitMenu = whenContextMenuShows(menu, [&](QMenu *context) {
            QTest::ignoreMessage(QtWarningMsg, "Cannot find the action collection for action stray_action");
            // Item 0 is the first toolbar, the one checked for the stray action afterwards.
            qobject_cast<ZSelectAction *>(context->actions().at(1))->itemAction(0)->trigger();
            context->close();
        });
        rightClick(menu, menu->actionGeometry(stray).center());
        QVERIFY(!window.toolBars().at(0)->actions().contains(stray));

        // the shortcut still applies, but there is nowhere to save it
        const auto waitDialog = whenDialogShows([&](QDialog *dialog) {
            dialog->findChild<ZShortcutWidget *>()->setShortcut({QKeySequence(QStringLiteral("Ctrl+G"))});
            dialog->accept();
        });
        waitMenu = whenContextMenuShows(menu, [&](QMenu *context) { context->actions().at(0)->trigger(); });
        rightClick(menu, menu->actionGeometry(stray).center());
        QCOMPARE(stray->shortcut(), QKeySequence(QStringLiteral("Ctrl+G")));
        // Covers both attempts above, the toolbar and the shortcut.
        QVERIFY(!QFile::exists(localFile()));
        menu->close();
    }

    void outsideMainWindow()
    {
        // Neither a main window nor a client, so there are no toolbars to offer and the shortcut
        // entry stands alone.
        QWidget plain;
        ZVelmBuilder builder(&plain);
        VeskoPrivate::ZMenuMenuHandler handler(&builder);
        QMenu menu;
        QAction *entry = menu.addAction(QStringLiteral("Entry"));
        // No factory builds this menu, so the test hands it to the handler itself.
        handler.watchMenu(&menu);
        QVERIFY(openMenu(&menu));
        QStringList entries;
        const auto waitMenu = whenContextMenuShows(&menu, [&](QMenu *context) {
            entries = texts(context);
            QCOMPARE(handler.contextMenu(), context);
            context->close();
        });
        rightClick(&menu, menu.actionGeometry(entry).center());
        QCOMPARE(entries, QStringList{QStringLiteral("Configure Shortcut...")});
        // once closed, the handler forgets the menu: the slots do nothing
        QVERIFY(!handler.contextMenu());
        // Called by name through the meta object. invokeMethod() returns false if no such slot
        // exists, so this also pins the names and the argument type.
        QVERIFY(QMetaObject::invokeMethod(&handler, "slotAddToToolBar", Q_ARG(int, 0)));
        QVERIFY(QMetaObject::invokeMethod(&handler, "slotSetShortcut"));
        QVERIFY(!QApplication::activeModalWidget());
        menu.close();
    }
};

ZVELM_TEST_MAIN(MenuMenuHandlerTest)
#include "tst_zmenumenuhandler.moc"
