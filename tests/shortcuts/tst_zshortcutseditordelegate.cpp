// Row editors of the shortcuts editor, driven with real mouse and key events.
#include "zvelmtest.h"

#include "shortcutstestutil.h"

#include <keysequencerecorder.h>
#include <zactioncategory.h>
#include <zactioncollection.h>
#include <zkeysequencewidget.h>
#include <zshortcutseditor.h>
#include <ztreewidgetsearchline.h>

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

// Drives the editor that unfolds inside a shortcut row and checks it against the QAction it edits.
// Each test builds its own Fixture with a shown editor window, opens a row editor by clicking a
// cell or pressing Space in the tree, then looks at the visible widgets, the action's shortcuts,
// the modified state and undo. An open row editor is recognised by its visible radio buttons, and
// the helpers that reach into it need one to be open. Opening and closing are waited for with
// QTRY_VERIFY, since they may finish only after the input event returns.
class ZShortcutsEditorDelegateTest : public QObject
{
    Q_OBJECT

    // Category "Edit": Copy [Ctrl+C], Paste [Ctrl+V]; Find [Ctrl+F] below the program;
    // Lock is fixed on Ctrl+L and not listed, but still collides.
    struct Fixture
    {
        // Declared first because the category below takes its address while the members are
        // initialised in order. It is also destroyed last, after the editor that was given its
        // address.
        ZActionCollection collection{nullptr, QStringLiteral("delegateapp")};
        ZActionCategory *edit = new ZActionCategory(QStringLiteral("Edit"), &collection);
        QAction *copy;
        QAction *paste;
        QAction *find;
        QAction *lock;
        ZShortcutsEditor editor{nullptr};
        MessageBoxRecorder boxes;

        // A null category puts the action straight into the collection, which lists it below the
        // program instead of below "Edit".
        QAction *make(const char *name, const char *text, const char *seq, ZActionCategory *category)
        {
            QAction *a = category ? category->addAction(QString::fromLatin1(name))
                                  : collection.addAction(QString::fromLatin1(name));
            a->setText(QString::fromLatin1(text));
            ZActionCollection::setDefaultShortcuts(a, {ks(seq)});
            return a;
        }
        Fixture()
        {
            copy = make("edit_copy", "Copy", "Ctrl+C", edit);
            paste = make("edit_paste", "Paste", "Ctrl+V", edit);
            find = make("edit_find", "Find", "Ctrl+F", nullptr);
            lock = make("lock", "Lock", "Ctrl+L", nullptr);
            // Done before addCollection(), so the editor already meets Lock as a fixed action when
            // it reads the collection.
            ZActionCollection::setShortcutsConfigurable(lock, false);
            editor.addCollection(&collection);
            editor.resize(700, 500);
            editor.show();
            // Clicks are aimed at positions taken from the laid-out tree, so the window has to be
            // on screen before a test goes on.
            QVERIFY(QTest::qWaitForWindowExposed(&editor));
        }
        QTreeWidget *tree() const { return editor.findChild<QTreeWidget *>(QStringLiteral("list")); }
        QTreeWidgetItem *itemOf(const QAction *action) const
        {
            // Matches by type and visible text, so a heading row that happened to share an
            // action's text would not be taken for it. Action texts must stay unique in the
            // fixture, as the first match wins.
            for (QTreeWidgetItemIterator it(tree()); *it; ++it) {
                if ((*it)->type() == 1 && (*it)->text(0) == action->text()) {
                    return *it;
                }
            }
            return nullptr;
        }
        // Gives viewport coordinates for a click: a column starting at 200 and 100 wide gives x =
        // 250, and y is 8 pixels below the top of the row. The row must be visible, as a hidden
        // item has no rectangle to aim at.
        QPoint cellCenter(QTreeWidgetItem *item, int column) const
        {
            const QRect row = tree()->visualItemRect(item);
            const int x = tree()->header()->sectionViewportPosition(column) + tree()->header()->sectionSize(column) / 2;
            // the top of the row: an open row editor fills its lower part
            return QPoint(x, row.top() + 8);
        }
        void click(QAction *action, int column) const
        {
            // The viewport is the target because an item view gets its mouse events there, and
            // cellCenter() counts from its corner.
            QTest::mouseClick(tree()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCenter(itemOf(action), column));
        }
        // Finds the open editor through its radio buttons and returns their parent widget, or null
        // when none is visible. Tests use that null as their sign for "closed".
        QWidget *rowEditor() const
        {
            // a closed editor lingers hidden until it is deleted
            const auto radios = tree()->viewport()->findChildren<QRadioButton *>();
            for (QRadioButton *radio : radios) {
                if (radio->isVisible()) {
                    return radio->parentWidget();
                }
            }
            return nullptr;
        }
        // Index 0 is Default and 1 is Custom, as openAndClose() checks by their texts. An index
        // out of range gives null, but the row editor itself must be open.
        QRadioButton *radio(int i) const
        {
            const auto radios = rowEditor()->findChildren<QRadioButton *>();
            return radios.value(i);
        }
        // The bold name marks the row being edited. A row with no font of its own yields a default
        // QFont here, which reads as not bold.
        bool isBold(QAction *action) const { return itemOf(action)->data(0, Qt::FontRole).value<QFont>().bold(); }
        // records @p key with modifiers in the open row editor's custom field
        void record(int key, Qt::KeyboardModifiers mods) const
        {
            auto *custom = rowEditor()->findChild<ZKeySequenceWidget *>();
            auto *recorder = custom->findChild<KeySequenceRecorder *>();
            // A short timeout lets the recording end soon after the key, well within the time
            // QTRY_VERIFY waits.
            recorder->setTimeout(20);
            // The click starts the recording, so it must come before the key, which goes to the
            // same button.
            QTest::mouseClick(custom->findChild<QPushButton *>(), Qt::LeftButton);
            QTest::keyClick(custom->findChild<QPushButton *>(), Qt::Key(key), mods);
            QTRY_VERIFY(!recorder->isRecording());
        }
    };

private Q_SLOTS:
    void openAndClose()
    {
        Fixture f;
        QVERIFY(!f.rowEditor());
        // a click on the name opens the main shortcut's editor
        f.click(f.copy, 0);
        QTRY_VERIFY(f.rowEditor());
        QVERIFY(f.isBold(f.copy));
        // The selection marks the cell being edited, not the one clicked: the click hit column 0,
        // yet the one selected cell is in column 1.
        const QModelIndexList selected = f.tree()->selectionModel()->selectedIndexes();
        QCOMPARE(selected.size(), 1);
        QCOMPARE(selected.first().column(), 1);
        QCOMPARE(f.radio(0)->text(), QStringLiteral("Default:"));
        QCOMPARE(f.radio(1)->text(), QStringLiteral("Custom:"));
        QVERIFY(f.radio(0)->isChecked()); // Copy has its default
        // The label uses the platform's own notation, so the expected text is converted in the
        // same way instead of being written out.
        QCOMPARE(f.rowEditor()->findChild<QLabel *>()->text(), ks("Ctrl+C").toString(QKeySequence::NativeText));

        // a second click on the open cell closes it
        f.click(f.copy, 1);
        QTRY_VERIFY(!f.rowEditor());
        QVERIFY(!f.isBold(f.copy));
        QVERIFY(f.tree()->selectionModel()->selectedIndexes().isEmpty());

        // another row's cell moves the editor there
        f.click(f.copy, 2);
        QTRY_VERIFY(f.rowEditor());
        f.click(f.find, 1);
        // Waits for Copy to lose its bold name, not for an editor to appear: Copy's editor is
        // already visible, so that check could pass before the move.
        QTRY_VERIFY(!f.isBold(f.copy));
        QVERIFY(f.isBold(f.find));
        QCOMPARE(f.rowEditor()->findChild<QLabel *>()->text(), ks("Ctrl+F").toString(QKeySequence::NativeText));

        // program and category rows open nothing
        f.click(f.find, 1); // close
        QTRY_VERIFY(!f.rowEditor());
        QTest::mouseClick(
            f.tree()->viewport(), Qt::LeftButton, Qt::NoModifier, f.cellCenter(f.tree()->topLevelItem(0), 1));
        // Polling for "no editor" would succeed at once, even if one were about to open. Events
        // therefore run for 20 ms before the check.
        QTest::qWait(20);
        QVERIFY(!f.rowEditor());
    }

    void rowEditorFrameJoinsTheRow_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void rowEditorFrameJoinsTheRow()
    {
        QFETCH(Qt::LayoutDirection, direction);
        Fixture f;
        f.click(f.copy, 1);
        QTRY_VERIFY(f.rowEditor());
        QWidget *editor = f.rowEditor();
        // Set on the editor alone; grab() then paints it in the new direction without a change to
        // the rest of the window.
        editor->setLayoutDirection(direction);
        const QImage image = editor->grab().toImage();
        const QColor highlight = QApplication::palette().highlight().color();
        const int w = image.width();
        const int h = image.height();
        // along the top edge, and down the leading edge only
        QCOMPARE(image.pixelColor(w / 2, 1), highlight);
        // Samples lie one pixel inside the edges. In an image 200 wide, left to right puts the
        // leading sample at x = 1 and the trailing one at 198, and right to left swaps them. Half
        // the height keeps both away from the line along the top.
        const int leading = direction == Qt::LeftToRight ? 1 : w - 2;
        const int trailing = direction == Qt::LeftToRight ? w - 2 : 1;
        QCOMPARE(image.pixelColor(leading, h / 2), highlight);
        QVERIFY(image.pixelColor(trailing, h / 2) != highlight);
    }

    void emptyAlternateWithEmptyDefaultShowsDefault()
    {
        Fixture f;
        // Column 2 is the alternate shortcut. Paste was given a single default sequence, so its
        // alternate and the default for it are both empty.
        f.click(f.paste, 2);
        QTRY_VERIFY(f.rowEditor());
        // "None" for both: the texts match, so Default is chosen
        QVERIFY(f.radio(0)->isChecked());
        QCOMPARE(f.rowEditor()->findChild<QLabel *>()->text(), QStringLiteral("None"));
    }

    void customEmptiesAtOnce()
    {
        Fixture f;
        // Created before the row editor opens, so the count of 1 below also shows that opening
        // alone reports no change.
        QSignalSpy keyChange(&f.editor, &ZShortcutsEditor::keyChange);
        f.click(f.copy, 1);
        QTRY_VERIFY(f.rowEditor());
        // Choosing Custom takes effect before anything is recorded: Ctrl+C is gone from the
        // action, and one change is reported.
        QTest::mouseClick(f.radio(1), Qt::LeftButton);
        QVERIFY(f.radio(1)->isChecked());
        QVERIFY(f.copy->shortcuts().isEmpty());
        QCOMPARE(keyChange.count(), 1);
        QVERIFY(f.editor.isModified());

        // a recording equal to the default switches back to Default
        f.record(Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(f.copy->shortcut(), ks("Ctrl+C"));
        QTRY_VERIFY(f.radio(0)->isChecked());
        // Two changes were made, but the action is back on Ctrl+C. The modified state follows the
        // difference from the start, not the number of edits.
        QVERIFY(!f.editor.isModified());

        // a custom recording
        f.record(Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.copy->shortcut(), ks("Ctrl+Shift+K"));
        QVERIFY(f.radio(1)->isChecked());
        // The row's own text in column 1 has to follow the action while the editor is still open.
        QCOMPARE(f.itemOf(f.copy)->text(1), ks("Ctrl+Shift+K").toString(QKeySequence::NativeText));
    }

    void defaultCollidingWithFixedAction()
    {
        Fixture f;
        ZActionCollection::setDefaultShortcuts(f.find, {ks("Ctrl+L")}); // Lock's, which cannot be taken
        // Set after the default, so the active Ctrl+J differs from the default Ctrl+L and the
        // editor opens on Custom.
        f.find->setShortcut(ks("Ctrl+J"));
        f.click(f.find, 1);
        QTRY_VERIFY(f.rowEditor());
        QVERIFY(f.radio(1)->isChecked());
        QTest::mouseClick(f.radio(0), Qt::LeftButton);
        // A fixed action's shortcut cannot be taken over, so a single message box appears, the
        // choice falls back to Custom and Ctrl+J stays.
        QCOMPARE(f.boxes.boxes.size(), 1);
        QCOMPARE(f.boxes.boxes.first().title, QStringLiteral("Shortcut conflict"));
        QVERIFY(f.radio(1)->isChecked());
        QCOMPARE(f.find->shortcut(), ks("Ctrl+J"));
    }

    void stealIsUndoable()
    {
        Fixture f;
        f.click(f.find, 1);
        QTRY_VERIFY(f.rowEditor());
        // Queued before the recording, because the question about the conflict comes up while
        // record() is still running.
        f.boxes.answers << ZMessageBox::Continue;
        f.record(Qt::Key_V, Qt::ControlModifier); // Paste's
        QCOMPARE(f.boxes.boxes.size(), 1);
        QCOMPARE(f.find->shortcut(), ks("Ctrl+V"));
        QVERIFY(f.paste->shortcuts().isEmpty());
        // A single undo has to take back both halves of the steal: Paste regains Ctrl+V and Find
        // returns from Ctrl+V to Ctrl+F.
        f.editor.undo();
        QCOMPARE(f.paste->shortcut(), ks("Ctrl+V"));
        QCOMPARE(f.find->shortcut(), ks("Ctrl+F"));
    }

    void keyboard()
    {
        Fixture f;
        QTreeWidget *tree = f.tree();
        tree->setFocus();
        QTreeWidgetItem *copyItem = f.itemOf(f.copy);
        tree->setCurrentItem(copyItem, 0);
        QTest::keyClick(tree, Qt::Key_Right);
        QCOMPARE(tree->currentIndex().column(), 1);
        QTest::keyClick(tree, Qt::Key_Space);
        QTRY_VERIFY(f.rowEditor());
        // The key goes to the tree itself and not to a field of the open editor, so Space works as
        // a toggle for the current cell.
        QTest::keyClick(tree, Qt::Key_Space);
        QTRY_VERIFY(!f.rowEditor());
        QVERIFY(tree->selectionModel()->selectedIndexes().isEmpty());
        // closing keeps the current cell: Space opens it again
        QCOMPARE(tree->currentIndex().column(), 1);
        QTest::keyClick(tree, Qt::Key_Space);
        QTRY_VERIFY(f.rowEditor());
        QVERIFY(f.isBold(f.copy));
        QTest::keyClick(tree, Qt::Key_Space);
        QTRY_VERIFY(!f.rowEditor());
        // Right at the last column keeps the cell
        tree->setCurrentItem(copyItem, 7);
        QTest::keyClick(tree, Qt::Key_Right);
        QCOMPARE(tree->currentIndex().column(), 7);
        QTest::keyClick(tree, Qt::Key_Left);
        QCOMPARE(tree->currentIndex().column(), 6);
    }

    void closedFromOutside()
    {
        Fixture f;
        f.click(f.copy, 1);
        QTRY_VERIFY(f.rowEditor());
        // Collapsing the category hides Copy's row, which has to close the editor just as a click
        // would.
        f.tree()->collapseItem(f.itemOf(f.copy)->parent());
        QTRY_VERIFY(!f.rowEditor());
        QVERIFY(!f.isBold(f.copy));
        // Later steps click on rows again, and cellCenter() needs them visible.
        f.tree()->expandAll();

        f.click(f.find, 1);
        QTRY_VERIFY(f.rowEditor());
        // The search text filters Find's row out of the view, so its editor has to close too.
        f.editor.findChild<ZTreeWidgetSearchLine *>()->setText(QStringLiteral("Copy"));
        QTRY_VERIFY(!f.rowEditor());
        QVERIFY(!f.isBold(f.find));
        f.editor.findChild<ZTreeWidgetSearchLine *>()->clear();

        f.click(f.copy, 1);
        QTRY_VERIFY(f.rowEditor());
        // Only the editor is checked afterwards: isBold() reads from the action's row, and the
        // rows go with their collections.
        f.editor.clearCollections();
        QTRY_VERIFY(!f.rowEditor());
    }
};

// The macro supplies main(). The .moc include that follows is needed because the Q_OBJECT class is
// defined in a .cpp file.
ZVELM_TEST_MAIN(ZShortcutsEditorDelegateTest)
#include "tst_zshortcutseditordelegate.moc"
