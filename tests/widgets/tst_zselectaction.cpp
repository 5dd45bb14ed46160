// A selection action as menus and callers use it: items, the current item, the choice.
#include "zvelmtest.h"

#include "zselectaction.h"

#include <QMenu>

// The slots run in declaration order and each builds its own action, so none depends on what
// another left behind.
class SelectActionTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void itemsFillTheSubmenu()
    {
        ZSelectAction action(QStringLiteral("Add to Toolbar"), nullptr);
        QCOMPARE(action.text(), QStringLiteral("Add to Toolbar"));
        QVERIFY(action.menu());
        // Attached before the first setItems(), so the count of 1 belongs to that call alone.
        QSignalSpy changed(&action, &ZSelectAction::itemsChanged);
        action.setItems({QStringLiteral("Main Toolbar"), QStringLiteral("&Extra")});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(action.items(), (QStringList{QStringLiteral("Main Toolbar"), QStringLiteral("&Extra")}));
        QCOMPARE(action.menu()->actions().size(), 2);
        QCOMPARE(action.menu()->actions().at(1)->text(), QStringLiteral("&Extra"));
        QCOMPARE(action.itemAction(1), action.menu()->actions().at(1));
        // With two items the valid indexes are 0 and 1; anything outside gives null, so callers
        // can probe without checking the size.
        QCOMPARE(action.itemAction(2), nullptr);
        QCOMPARE(action.itemAction(-1), nullptr);

        // Setting an equal list counts as no change, so the signal count stays at 1.
        action.setItems(action.items());
        QCOMPARE(changed.count(), 1);

        // The new list replaces the old entries: appending would leave three actions in the
        // submenu instead of one.
        action.setItems({QStringLiteral("Only")});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(action.menu()->actions().size(), 1);
        action.clear();
        QVERIFY(action.menu()->actions().isEmpty());
        QVERIFY(action.items().isEmpty());
    }

    // Both rows expect the same signals and the same current item; the flag decides only whether
    // the chosen item shows a check mark.
    void choosingAnItem_data()
    {
        QTest::addColumn<bool>("checkable");
        QTest::newRow("checkable") << true;
        QTest::newRow("plain") << false;
    }
    void choosingAnItem()
    {
        QFETCH(bool, checkable);
        QObject owner;
        // Owned by the QObject on the stack, so it is also deleted when a failed QCOMPARE returns
        // early.
        auto *action = new ZSelectAction(QIcon(), QStringLiteral("Pick"), &owner);
        action->setCheckableItems(checkable);
        // In the second text a single & marks the mnemonic and && stands for a literal ampersand,
        // so "T&wo && more" is reported as "Two & more".
        action->setItems({QStringLiteral("One"), QStringLiteral("T&wo && more"), QStringLiteral("Three")});
        QSignalSpy indexSpy(action, &ZSelectAction::indexTriggered);
        QSignalSpy textSpy(action, &ZSelectAction::textTriggered);
        QSignalSpy currentSpy(action, &ZSelectAction::currentItemChanged);

        action->itemAction(1)->trigger();
        QCOMPARE(indexSpy.count(), 1);
        QCOMPARE(indexSpy.at(0).at(0).toInt(), 1);
        QCOMPARE(textSpy.at(0).at(0).toString(), QStringLiteral("Two & more"));
        QCOMPARE(action->currentItem(), 1);
        QCOMPARE(action->currentText(), QStringLiteral("Two & more"));
        QCOMPARE(currentSpy.count(), 1);
        QCOMPARE(action->itemAction(1)->isChecked(), checkable);

        // choosing the same item again still reports the choice
        action->itemAction(1)->trigger();
        QCOMPARE(indexSpy.count(), 2);
        QCOMPARE(currentSpy.count(), 1);

        // The third trigger overall, hence record 2 in indexSpy. The check mark must move, leaving
        // item 1 unchecked.
        action->itemAction(2)->trigger();
        QCOMPARE(indexSpy.at(2).at(0).toInt(), 2);
        QVERIFY(!action->itemAction(1)->isChecked());
        QCOMPARE(action->itemAction(2)->isChecked(), checkable);
    }

    void currentItem()
    {
        ZSelectAction action(QStringLiteral("Pick"), nullptr);
        action.setItems({QStringLiteral("a"), QStringLiteral("b")});
        // Filling the list selects nothing: the index stays -1 and the text empty until an item is
        // chosen or set.
        QCOMPARE(action.currentItem(), -1);
        QVERIFY(action.currentText().isEmpty());
        QSignalSpy currentSpy(&action, &ZSelectAction::currentItemChanged);
        QSignalSpy indexSpy(&action, &ZSelectAction::indexTriggered);

        action.setCurrentItem(1);
        QCOMPARE(currentSpy.count(), 1);
        QVERIFY(action.itemAction(1)->isChecked());
        action.setCurrentItem(1);
        QCOMPARE(currentSpy.count(), 1);
        // setting it from code is not a user's choice
        QCOMPARE(indexSpy.count(), 0);

        // An index past the end is not stored as 7 but becomes -1. That is a change from 1, so the
        // signal fires a second time and both check marks go.
        action.setCurrentItem(7);
        QCOMPARE(action.currentItem(), -1);
        QCOMPARE(currentSpy.count(), 2);
        QVERIFY(!action.itemAction(0)->isChecked());
        QVERIFY(!action.itemAction(1)->isChecked());

        // Makes an item current first, so that replacing the list has a selection to reset and to
        // report as -1.
        action.setCurrentItem(0);
        action.setItems({QStringLiteral("x")});
        QCOMPARE(action.currentItem(), -1);
        QCOMPARE(currentSpy.last().at(0).toInt(), -1);
    }

    void choosingFromTheMenu()
    {
        QMenu menu;
        ZSelectAction action(QStringLiteral("Pick"), nullptr);
        action.setItems({QStringLiteral("a"), QStringLiteral("b")});
        // Adding the action does not hand over ownership. It is declared after the menu, so it is
        // destroyed first and leaves the menu by itself.
        menu.addAction(&action);
        QSignalSpy indexSpy(&action, &ZSelectAction::indexTriggered);
        // the submenu's own trigger path, as a click in it takes
        action.menu()->actions().at(0)->activate(QAction::Trigger);
        QCOMPARE(indexSpy.count(), 1);
        QCOMPARE(indexSpy.at(0).at(0).toInt(), 0);
    }

    // A slot swaps the list while the choice is still being reported. Triggering "b" runs the
    // first slot, which leaves only "c", yet textTriggered must still deliver "b", so the text may
    // not be looked up in the new list.
    void receiverMayReplaceItems()
    {
        ZSelectAction action(QStringLiteral("Pick"), nullptr);
        action.setItems({QStringLiteral("a"), QStringLiteral("b")});
        QString seen;
        connect(
            &action, &ZSelectAction::indexTriggered, &action, [&action] { action.setItems({QStringLiteral("c")}); });
        connect(&action, &ZSelectAction::textTriggered, &action, [&seen](const QString &t) { seen = t; });
        action.itemAction(1)->trigger();
        QCOMPARE(seen, QStringLiteral("b"));
        QCOMPARE(action.items(), QStringList{QStringLiteral("c")});
        // No event loop runs here, so deletions queued with deleteLater() are carried out by hand
        // before the submenu is counted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(action.menu()->actions().size(), 1);
    }
};

ZVELM_TEST_MAIN(SelectActionTest)
#include "tst_zselectaction.moc"
