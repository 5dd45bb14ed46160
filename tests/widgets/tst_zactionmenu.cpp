// An action carrying a submenu, in menus and toolbars.
#include "zvelmtest.h"

#include <zactionmenu.h>

#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>

// Checks an action that owns a submenu: the menu's lifetime follows the action, entries are added,
// placed and removed through the action, and menus and toolbars present it as a submenu or a popup
// button. Guarded pointers show when an object is gone.
class ActionMenuTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function, so a menu that outlives its action fails the test that left
    // it behind.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void menuLivesAndDiesWithTheAction()
    {
        auto *action = new ZActionMenu(QStringLiteral("Toolbars Shown"), nullptr);
        QPointer<QMenu> menu = action->menu();
        QVERIFY(menu);
        QCOMPARE(action->text(), QStringLiteral("Toolbars Shown"));
        // Qt's menus and toolbars see only a QAction, so the base class must return the same menu
        // as the derived one.
        QCOMPARE(static_cast<QAction *>(action)->menu(), menu.data());
        delete action;
        QVERIFY(!menu);
    }

    void deletedWithItsParent()
    {
        auto *parent = new QObject;
        QPointer<ZActionMenu> action = new ZActionMenu(QIcon(), QStringLiteral("x"), parent);
        QPointer<QMenu> menu = action->menu();
        delete parent;
        QVERIFY(!action);
        QVERIFY(!menu);
    }

    void insertingBeforeAnUnknownActionAppends()
    {
        ZActionMenu actionMenu(QStringLiteral("m"), nullptr);
        QAction a(QStringLiteral("a"), nullptr);
        QAction b(QStringLiteral("b"), nullptr);
        QAction c(QStringLiteral("c"), nullptr);
        QAction stranger(QStringLiteral("s"), nullptr);
        actionMenu.addAction(&a);
        actionMenu.insertAction(&a, &b);
        // The stranger is not in the menu, so c goes to the end: a, then b before a, then c gives
        // b, a, c.
        actionMenu.insertAction(&stranger, &c);
        QCOMPARE(actionMenu.menu()->actions(), (QList<QAction *>{&b, &a, &c}));
        actionMenu.removeAction(&a);
        QCOMPARE(actionMenu.menu()->actions(), (QList<QAction *>{&b, &c}));
        QVERIFY(actionMenu.addSeparator()->isSeparator());
    }

    void showsAsSubmenuInAMenu()
    {
        QMenu outer;
        ZActionMenu actionMenu(QStringLiteral("sub"), nullptr);
        outer.addAction(&actionMenu);
        outer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&outer));
        // a plain entry, no embedded widget
        QVERIFY(!outer.findChild<QToolButton *>());
        // The outer menu opens the action's own menu, not a copy.
        QCOMPARE(outer.actions().first()->menu(), actionMenu.menu());
    }

    void toolBarButtonFollowsPopupMode()
    {
        QToolBar toolBar;
        ZActionMenu actionMenu(QStringLiteral("sub"), nullptr);
        QCOMPARE(actionMenu.popupMode(), QToolButton::InstantPopup);
        toolBar.addAction(&actionMenu);
        // The toolbar creates this button when the action is added.
        auto *button = qobject_cast<QToolButton *>(toolBar.widgetForAction(&actionMenu));
        QVERIFY(button);
        QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
        QCOMPARE(button->defaultAction(), &actionMenu);
        // The button already exists, so the new mode has to be passed on to it.
        actionMenu.setPopupMode(QToolButton::MenuButtonPopup);
        QCOMPARE(button->popupMode(), QToolButton::MenuButtonPopup);

        // A later style change on the toolbar must reach the button too.
        toolBar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    }
};

ZVELM_TEST_MAIN(ActionMenuTest)
#include "tst_zactionmenu.moc"
