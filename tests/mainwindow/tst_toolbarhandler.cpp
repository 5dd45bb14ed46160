// The toolbar visibility entries of the Settings menu.
#include "zvelmtest.h"

#include <toolbarhandler_p.h>
#include <zactioncollection.h>
#include <zauthorized.h>
#include <zconfiggroup.h>
#include <zsharedconfig.h>
#include <zstandardshortcut.h>
#include <ztoggletoolbaraction.h>
#include <ztoolbar.h>
#include <zvelmfactory.h>
#include <zvelmwindow.h>

#include <QMenu>
#include <QPointer>

namespace
{
// Tests the menu entry that shows and hides toolbars, using a window whose interface is generated
// from XML. toolBarsXml() describes the wanted toolbars, Window feeds that to a GUI factory, and
// each test compares toolBarMenuAction() with the Settings menu and the handler's own action
// collection. The kind of entry follows from the number of toolbars: none gives no entry, one
// gives a single toggle action, and more give a submenu.
QString toolBarsXml(const QStringList &names)
{
    QString bars;
    for (const QString &name : names) {
        bars += QStringLiteral("<ToolBar name=\"%1\"><text>%1 title</text><Action name=\"do_it\"/></ToolBar>\n")
                    .arg(name);
    }
    return QStringLiteral("<!DOCTYPE gui>\n<gui name=\"tsthandler\" version=\"1\">\n%1</gui>\n").arg(bars);
}

// Sets itself up completely in the constructor. The action and the XML must be there before
// addClient(), because that call builds menus and toolbars from them.
class Window : public ZVelmWindow
{
public:
    explicit Window(const QStringList &toolBars)
    {
        setComponentName(QStringLiteral("tsthandler"), QStringLiteral("Handler Test"));
        actionCollection()->addAction(QStringLiteral("do_it"))->setText(QStringLiteral("Do It"));
        // the toolbar entries need the standard Settings menu they are merged into
        loadStandardsXmlFile();
        setXML(toolBarsXml(toolBars), true);
        setStandardToolBarMenuEnabled(true);
        guiFactory()->addClient(this);
    }
    // Leaves the factory while the window is still whole; once the base class destructors run it
    // would be too late.
    ~Window() override { guiFactory()->removeClient(this); }
    // Null when the factory has no such container, which refusedEntryIsNotShown() allows for.
    QMenu *settingsMenu()
    {
        return qobject_cast<QMenu *>(guiFactory()->container(QStringLiteral("settings"), nullptr));
    }
    // The handler is an extra client of the same factory and is found by its type. Null means that
    // none was added.
    ZActionCollection *handlerCollection()
    {
        for (ZVelmClient *client : guiFactory()->clients()) {
            if (dynamic_cast<VeskoPrivate::ToolBarHandler *>(client)) {
                return client->actionCollection();
            }
        }
        return nullptr;
    }
};

// A missing menu gives an empty list, so a test fails in its comparison and does not crash.
// Separators are left out because they carry no text to compare.
QStringList entryTexts(QMenu *menu)
{
    QStringList texts;
    if (!menu) {
        return texts;
    }
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator()) {
            texts << a->text();
        }
    }
    return texts;
}
} // namespace

class ToolBarHandlerTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Waits with the event loop running, so windows and menus that are deleted later get the
    // chance to go.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void oneToolBarGivesOneEntry()
    {
        Window w({QStringLiteral("mainToolBar")});
        QAction *entry = w.toolBarMenuAction();
        QVERIFY(entry);
        QVERIFY(qobject_cast<ZToggleToolBarAction *>(entry));
        QCOMPARE(entry->text(), ZStandardShortcut::label(ZStandardShortcut::ShowToolbar));
        QVERIFY(w.settingsMenu());
        QVERIFY(w.settingsMenu()->actions().contains(entry));
        QCOMPARE(w.handlerCollection()->action(QStringLiteral("mainToolBar")), entry);

        ZToolBar *bar = w.findChild<ZToolBar *>(QStringLiteral("mainToolBar"));
        // The check mark follows the toolbar's real visibility, so the window has to be on screen
        // before it can be tested.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(entry->isChecked());
        bar->hide();
        QVERIFY(!entry->isChecked());
    }

    void severalToolBarsGiveASubmenu()
    {
        Window w({QStringLiteral("mainToolBar"), QStringLiteral("extraToolBar")});
        QAction *entry = w.toolBarMenuAction();
        QVERIFY(entry);
        QVERIFY(entry->menu());
        QCOMPARE(entry->text(), QStringLiteral("Toolbars Shown"));
        QCOMPARE(w.handlerCollection()->action(QStringLiteral("toolbars_submenu_action")), entry);
        // The main toolbar is listed under a standard name although its XML says "mainToolBar
        // title"; the other one keeps the title from its XML.
        QCOMPARE(entryTexts(entry->menu()),
            (QStringList{QStringLiteral("Main Toolbar"), QStringLiteral("extraToolBar title")}));
        QVERIFY(w.settingsMenu()->actions().contains(entry));
    }

    void noToolBarGivesNoEntry()
    {
        Window w({});
        QCOMPARE(w.toolBarMenuAction(), nullptr);
    }

    void laterToolBarAppearsWhenTheMenuOpens()
    {
        Window w({QStringLiteral("mainToolBar")});
        // QPointer turns null when the action is deleted, which is how the check below can tell a
        // replaced entry from a kept one.
        QPointer<QAction> single = w.toolBarMenuAction();
        auto *late = new ZToolBar(QStringLiteral("lateToolBar"), &w, false);
        late->setWindowTitle(QStringLiteral("Late"));
        QCOMPARE(w.toolBarMenuAction(), single.data());

        // Emits the signal by name, so the handler reacts as if the menu were opening, without a
        // popup on screen. Until then the late toolbar goes unnoticed, as the check above shows.
        QMetaObject::invokeMethod(w.settingsMenu(), "aboutToShow");
        QAction *entry = w.toolBarMenuAction();
        QVERIFY(entry && entry->menu());
        QVERIFY(!single); // the old entry is gone, not left behind
        QCOMPARE(entryTexts(entry->menu()), (QStringList{QStringLiteral("Main Toolbar"), QStringLiteral("Late")}));

        // and a removed one goes away again
        delete late;
        // With the late toolbar deleted one is left, so the submenu gives way to the plain toggle
        // action again.
        w.setupToolbarMenuActions();
        QVERIFY(qobject_cast<ZToggleToolBarAction *>(w.toolBarMenuAction()));
    }

    void unchangedToolBarsKeepTheEntries()
    {
        Window w({QStringLiteral("mainToolBar"), QStringLiteral("extraToolBar")});
        QPointer<QAction> entry = w.toolBarMenuAction();
        ZVelmClient other;
        // A client without toolbars is added while the window's own set stays the same. The entry
        // must remain the very same object, not an equal new one.
        w.guiFactory()->addClient(&other);
        QVERIFY(entry);
        QCOMPARE(w.toolBarMenuAction(), entry.data());
        w.guiFactory()->removeClient(&other);
    }

    void refusedEntryIsNotShown()
    {
        // The restriction goes through the configuration file and must be synced and reloaded
        // before a window is built, as the entry is checked while its menu is set up.
        ZConfigGroup restrictions(ZSharedConfig::openConfig(), QStringLiteral("Action Restrictions"));
        restrictions.writeEntry("options_show_toolbar", false);
        restrictions.sync();
        ZAuthorized::reloadRestrictions();
        {
            Window w({QStringLiteral("mainToolBar")});
            QAction *entry = w.toolBarMenuAction();
            QVERIFY(entry);
            QCOMPARE(w.handlerCollection()->action(QStringLiteral("mainToolBar")), entry);
            // The entry exists and stays in the collection, but is not in the menu. The Settings
            // menu itself may be missing, which counts as not shown too.
            const QMenu *settings = w.settingsMenu();
            QVERIFY(!settings || !settings->actions().contains(entry));
        }
        // Restrictions are shared by the whole process, so they are lifted again for the tests
        // that follow. The window is already gone by then, thanks to the inner block.
        restrictions.deleteEntry("options_show_toolbar");
        restrictions.sync();
        ZAuthorized::reloadRestrictions();
    }

    void nestedMainWindowToolBarsAreNotListed()
    {
        Window w({QStringLiteral("mainToolBar")});
        // The inner window is a child of the outer one, so a plain search through all children
        // would find its toolbar too. The entry must stay a single toggle action.
        auto *inner = new ZMainWindow(&w);
        auto *innerBar = new ZToolBar(QStringLiteral("innerToolBar"), inner, false);
        inner->addToolBar(innerBar);
        w.setupToolbarMenuActions();
        QAction *entry = w.toolBarMenuAction();
        QVERIFY(qobject_cast<ZToggleToolBarAction *>(entry));
        QVERIFY(!w.handlerCollection()->action(QStringLiteral("innerToolBar")));
    }

    void outsideAFactoryNothingIsBuilt()
    {
        ZVelmWindow w;
        new ZToolBar(QStringLiteral("mainToolBar"), &w, false);
        // The window was never added to a factory, so setupActions() has nowhere to put entries
        // and must leave both the action and the collection empty, although a toolbar exists.
        VeskoPrivate::ToolBarHandler handler(&w, nullptr);
        handler.setupActions();
        QCOMPARE(handler.toolBarMenuAction(), nullptr);
        QVERIFY(handler.actionCollection()->isEmpty());
        // its fixed document names the action list inside the Settings menu
        const QDomElement root = handler.domDocument().documentElement();
        QCOMPARE(root.attribute(QStringLiteral("name")), QStringLiteral("StandardToolBarMenuHandler"));
        const QDomElement list = root.firstChildElement(QStringLiteral("MenuBar"))
                                     .firstChildElement(QStringLiteral("Menu"))
                                     .firstChildElement(QStringLiteral("ActionList"));
        QCOMPARE(list.attribute(QStringLiteral("name")), QStringLiteral("show_menu_and_toolbar_actionlist"));
        QCOMPARE(list.parentNode().toElement().attribute(QStringLiteral("name")), QStringLiteral("settings"));
    }
};

ZVELM_TEST_MAIN(ToolBarHandlerTest)
#include "tst_toolbarhandler.moc"
