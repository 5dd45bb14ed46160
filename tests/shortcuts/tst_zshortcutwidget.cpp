// A main and an alternate key sequence edited as one shortcut.
#include "zvelmtest.h"

#include "shortcutstestutil.h"

#include <zkeysequencewidget.h>
#include <zshortcutwidget.h>

#include <QLabel>

// Checks that the widget keeps its list of sequences, its two child editors and its change signal
// in step. Tests change the shortcut either through the widget or directly in a child editor,
// which they reach by object name, and then compare shortcut() with the list carried by
// shortcutChanged. A Cut lists the main sequence first and the alternate second.
class ZShortcutWidgetTest : public QObject
{
    Q_OBJECT

    static ZKeySequenceWidget *editor(ZShortcutWidget &w, const char *name)
    {
        return w.findChild<ZKeySequenceWidget *>(QString::fromLatin1(name));
    }

private Q_SLOTS:
    void form()
    {
        ZShortcutWidget w;
        QCOMPARE(w.objectName(), QStringLiteral("ZShortcutWidget"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("priLabel"))->text(), QStringLiteral("Main:"));
        QCOMPARE(w.findChild<QLabel *>(QStringLiteral("altLabel"))->text(), QStringLiteral("Alternate:"));
        QVERIFY(editor(w, "priEditor"));
        QVERIFY(editor(w, "altEditor"));
        // A fresh widget reports two empty sequences, not an empty list. The extra parentheses
        // keep the macro from splitting its arguments at the comma inside the braces.
        QCOMPARE(w.shortcut(), (Cut{QKeySequence(), QKeySequence()}));

        ZShortcutWidget named;
        named.setObjectName(QStringLiteral("mine"));
        // Creating a shortcut widget inside another must leave the name the parent was given
        // alone.
        ZShortcutWidget withParent(&named);
        QCOMPARE(named.objectName(), QStringLiteral("mine"));

        w.setModifierlessAllowed(true);
        QVERIFY(w.isModifierlessAllowed());
        // The setting is made on the outer widget and has to arrive in the child editors as well.
        QVERIFY(editor(w, "altEditor")->isModifierlessAllowed());
    }

    // An empty "before" means the widget is left fresh. "emitted" is compared only when a signal
    // is expected, so its value is just a filler in the row with a count of 0.
    void setShortcut_data()
    {
        QTest::addColumn<Cut>("before");
        QTest::addColumn<Cut>("set");
        QTest::addColumn<int>("signalCount");
        QTest::addColumn<Cut>("emitted");
        QTest::addColumn<Cut>("shown");

        const QKeySequence none;
        QTest::newRow("two on a fresh widget") << Cut() << Cut{ks("Ctrl+A"), ks("Ctrl+B")} << 1
                                               << Cut{ks("Ctrl+A"), ks("Ctrl+B")} << Cut{ks("Ctrl+A"), ks("Ctrl+B")};
        QTest::newRow("same list again") << Cut{ks("Ctrl+A"), ks("Ctrl+B")} << Cut{ks("Ctrl+A"), ks("Ctrl+B")} << 0
                                         << Cut() << Cut{ks("Ctrl+A"), ks("Ctrl+B")};
        // A list that is too short leaves the second editor as it was: {Ctrl+A, Ctrl+B} followed
        // by {Ctrl+C} gives {Ctrl+C, Ctrl+B}, in the signal too.
        QTest::newRow("one entry keeps the alternate")
            << Cut{ks("Ctrl+A"), ks("Ctrl+B")} << Cut{ks("Ctrl+C")} << 1 << Cut{ks("Ctrl+C"), ks("Ctrl+B")}
            << Cut{ks("Ctrl+C"), ks("Ctrl+B")};
        // the signal carries what the editors left, not the list given
        QTest::newRow("unchanged main editor reports nothing for it")
            << Cut{ks("Ctrl+A"), ks("Ctrl+B")} << Cut{ks("Ctrl+A"), ks("Ctrl+D"), ks("Ctrl+E")} << 1
            << Cut{ks("Ctrl+A"), ks("Ctrl+D")} << Cut{ks("Ctrl+A"), ks("Ctrl+D")};
        // The empty list differs from the one held, so a signal is sent, although both editors
        // keep their sequences and the signal carries those.
        QTest::newRow("empty list leaves the editors")
            << Cut{ks("Ctrl+A"), ks("Ctrl+B")} << Cut() << 1 << Cut{ks("Ctrl+A"), ks("Ctrl+B")}
            << Cut{ks("Ctrl+A"), ks("Ctrl+B")};
    }
    void setShortcut()
    {
        QFETCH(Cut, before);
        QFETCH(Cut, set);
        QFETCH(int, signalCount);
        QFETCH(Cut, emitted);
        QFETCH(Cut, shown);
        ZShortcutWidget w;
        if (!before.isEmpty()) {
            w.setShortcut(before);
        }
        // Made after the first setShortcut(), so only the call under test is counted.
        QSignalSpy changed(&w, &ZShortcutWidget::shortcutChanged);
        w.setShortcut(set);
        QCOMPARE(changed.count(), signalCount);
        // With no signal recorded there is no first entry to read.
        if (signalCount) {
            QCOMPARE(changed.first().at(0).value<Cut>(), emitted);
        }
        QCOMPARE(w.shortcut(), shown);
    }

    void editorChangesAreReported()
    {
        ZShortcutWidget w;
        QSignalSpy changed(&w, &ZShortcutWidget::shortcutChanged);
        // the alternate first: the list then holds it as its only entry
        editor(w, "altEditor")->setKeySequence(ks("Alt+X"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.last().at(0).value<Cut>(), Cut{ks("Alt+X")});
        // The main sequence takes the first place in the list, which Alt+X held until now, so the
        // list becomes {Alt+Y}. The next change of the alternate fills the second place and gives
        // {Alt+Y, Alt+Z}.
        editor(w, "priEditor")->setKeySequence(ks("Alt+Y"));
        QCOMPARE(changed.last().at(0).value<Cut>(), Cut{ks("Alt+Y")});
        editor(w, "altEditor")->setKeySequence(ks("Alt+Z"));
        QCOMPARE(changed.last().at(0).value<Cut>(), (Cut{ks("Alt+Y"), ks("Alt+Z")}));
        QCOMPARE(w.shortcut(), (Cut{ks("Alt+Y"), ks("Alt+Z")}));
    }

    void clearShortcut()
    {
        ZShortcutWidget w;
        QSignalSpy changed(&w, &ZShortcutWidget::shortcutChanged);
        w.clearShortcut(); // nothing to clear
        QCOMPARE(changed.count(), 0);
        w.setShortcut({ks("Ctrl+A"), ks("Ctrl+B")});
        // Drops the signal sent by setShortcut(), so the count that follows belongs to
        // clearShortcut() alone.
        changed.clear();
        w.clearShortcut();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).value<Cut>(), (Cut{QKeySequence(), QKeySequence()}));
        QCOMPARE(w.shortcut(), (Cut{QKeySequence(), QKeySequence()}));
        // Clearing a widget that is already empty is no change, so the count stays at 1.
        w.clearShortcut();
        QCOMPARE(changed.count(), 1);
    }

    void checkListsAndStealsReachBothEditors()
    {
        ZShortcutWidget w;
        MessageBoxRecorder boxes;
        QAction first(QStringLiteral("First"), nullptr);
        first.setShortcut(ks("Ctrl+T"));
        QAction second(QStringLiteral("Second"), nullptr);
        second.setShortcut(ks("Ctrl+U"));
        w.setCheckActionList({&first, &second});
        // One answer for each of the two conflicts below, queued before the checks that ask.
        boxes.answers << ZMessageBox::Continue << ZMessageBox::Continue;
        // The sequence belongs to First, so the editor asks; the answer Continue makes it count as
        // available. The main editor now has First to take from, and the alternate editor has
        // Second.
        QVERIFY(editor(w, "priEditor")->isKeySequenceAvailable(ks("Ctrl+T")));
        QVERIFY(editor(w, "altEditor")->isKeySequenceAvailable(ks("Ctrl+U")));
        QCOMPARE(boxes.boxes.size(), 2);
        // nothing is taken before the user of the widget applies it
        QCOMPARE(first.shortcut(), ks("Ctrl+T"));
        // One call on the outer widget has to carry out the pending steals of both editors.
        w.applyStealShortcut();
        QVERIFY(first.shortcut().isEmpty());
        QVERIFY(second.shortcut().isEmpty());
    }
};

ZVELM_TEST_MAIN(ZShortcutWidgetTest)
#include "tst_zshortcutwidget.moc"
