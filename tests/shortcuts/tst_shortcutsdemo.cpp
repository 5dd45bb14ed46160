// The demo application's Settings menu: configuring a document client's shortcut.
#include "zvelmtest.h"

#include "shortcutstestutil.h"

#include "documentcomponent.h"
#include "textpadwindow.h"

#include <keysequencerecorder.h>
#include <zactioncollection.h>
#include <zkeysequencewidget.h>
#include <zshortcutsdialog.h>
#include <ztreewidgetsearchline.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

// Drives the shortcut dialog the way a user would and checks that the change reaches the live
// action of the open document. The test opens a file in a shown window, finds the dialog's entry
// in the Settings menu and triggers it. That call blocks while the dialog is open, so the steps
// inside the dialog are handed to whenModalOpens() beforehand. They search for the old shortcut,
// record a new one and press OK, after which the action is compared with the new sequence.
class ShortcutsDemoTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void settingsMenuConfiguresShortcuts()
    {
        const QString file = ZVelmTest::sandboxRoot() + QStringLiteral("/docs/notes.txt");
        QVERIFY(ZVelmTest::writeFile(file, "hello\n"));
        TextPadWindow window;
        QVERIFY(window.openFile(file));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *find = window.currentDocument()->actionCollection()->action(QStringLiteral("edit_find"));
        QVERIFY(find);
        const QKeySequence oldFind = find->shortcut();
        // The old shortcut serves as the search text in the dialog, and an empty one would not
        // narrow the list.
        QVERIFY(!oldFind.isEmpty());

        QMenu *settings = nullptr;
        for (QAction *a : window.menuBar()->actions()) {
            if (a->menu() && a->text() == QLatin1String("&Settings")) {
                settings = a->menu();
            }
        }
        QVERIFY(settings);
        QAction *configure = nullptr;
        for (QAction *a : settings->actions()) {
            if (a->objectName() == QLatin1String("options_configure_keybinding")) {
                configure = a;
            }
        }
        QVERIFY(configure);

        const QKeySequence wanted(Qt::ALT | Qt::SHIFT | Qt::Key_F);
        // Capturing by reference works because the lambda runs during trigger() below, while these
        // locals still exist.
        whenModalOpens<ZShortcutsDialog>([&](ZShortcutsDialog *dialog) {
            auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("list"));
            QStringList titles;
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                titles << tree->topLevelItem(i)->text(0);
            }
            QVERIFY2(titles.size() >= 2, qPrintable(titles.join(QLatin1Char(','))));

            // the user searches for the shortcut, then clicks the action found
            QTest::keyClicks(dialog->findChild<ZTreeWidgetSearchLine *>(), oldFind.toString());
            QTreeWidgetItem *row = nullptr;
            int visibleActions = 0;
            // Counts the rows of type 1 that the search left visible. Exactly one must remain, or
            // the click below could hit another action.
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                if ((*it)->type() == 1 && !(*it)->isHidden()) {
                    ++visibleActions;
                    row = *it;
                }
            }
            QCOMPARE(visibleActions, 1);
            // The row carries its action as a QObject pointer, so this compares the object itself
            // and not a text that two actions might share.
            QVERIFY(row->data(0, Qt::UserRole + 2).value<QObject *>() == find);
            const QRect r = tree->visualItemRect(row);
            // Aims at the middle of column 1: a section that starts at 200 and is 100 wide gives
            // 250.
            const int x = tree->header()->sectionViewportPosition(1) + tree->header()->sectionSize(1) / 2;
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, r.top() + 8));
            ZKeySequenceWidget *editor = nullptr;
            // The editor appears as a result of the click, so the lookup is part of the condition
            // and is repeated on each try.
            QTRY_VERIFY((editor = tree->viewport()->findChild<ZKeySequenceWidget *>()) && editor->isVisible());
            auto *recorder = editor->findChild<KeySequenceRecorder *>();
            QTest::mouseClick(editor->findChild<QPushButton *>(), Qt::LeftButton);
            QTest::keyClick(editor->findChild<QPushButton *>(), Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier);
            // Recording does not end with the key press itself. OK is pressed after the recorder
            // has stopped, so that the finished sequence is in place.
            QTRY_VERIFY(!recorder->isRecording());
            QTest::mouseClick(
                dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                Qt::LeftButton);
        });
        configure->trigger();
        QCOMPARE(find->shortcut(), wanted);
    }
};

ZVELM_TEST_MAIN(ShortcutsDemoTest)
#include "tst_shortcutsdemo.moc"
