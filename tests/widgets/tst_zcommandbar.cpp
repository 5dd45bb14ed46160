// The command bar: matching, ordering, and what Enter and Escape do.
#include "zvelmtest.h"

#include <zcommandbar.h>
#include <zcommandbar_p.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeView>

namespace
{
// Tests the command bar from the scoring of a single text up to a user typing and pressing Enter.
// Each bar test builds a Fixture, hands its groups to setActions, and sets the filter directly or
// by key presses in the line edit; it then reads the matching actions in order, or watches through
// signal spies which action was triggered. The fixture owns the actions and is declared before the
// bar, so they outlive a bar on the stack.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (QAction *a : actions) {
        result << a->text();
    }
    return result;
}
} // namespace

class CommandBarTest : public QObject
{
    Q_OBJECT
private:
    // A small menu's worth of actions in two groups.
    struct Fixture
    {
        // Must stay the first member: members are initialised in order of declaration, and each
        // make() call below passes the address of owner as the parent. As the parent it also
        // deletes the actions.
        QObject owner;
        QAction *save = make(QStringLiteral("&Save"), QStringLiteral("Ctrl+S"));
        QAction *saveAs = make(QStringLiteral("Save &As…"));
        QAction *autoSave = make(QStringLiteral("Auto Save"));
        QAction *find = make(QStringLiteral("&Find…"), QStringLiteral("Ctrl+F"));
        QAction *findNext = make(QStringLiteral("Find &Next"));
        QAction *hidden = make(QStringLiteral("Secret Save"));
        QAction *disabled = make(QStringLiteral("Save Disabled"));
        QAction *noText = make(QString());

        Fixture()
        {
            // The two states are treated differently: a hidden action is not listed at all, while
            // a disabled one is listed but cannot be chosen.
            hidden->setVisible(false);
            disabled->setEnabled(false);
        }
        QAction *make(const QString &text, const QString &shortcut = QString())
        {
            auto *a = new QAction(text, &owner);
            // An empty string gives an empty key sequence, so the action simply has no shortcut.
            a->setShortcut(QKeySequence(shortcut));
            return a;
        }
        QVector<ZCommandBar::ActionGroup> groups() const
        {
            // The group order matters, as it is the listing order when nothing is typed and
            // decides between equal scores.
            return {{QStringLiteral("File"), {save, saveAs, autoSave, hidden, disabled, noText}},
                {QStringLiteral("Edit"), {find, findNext}}};
        }
    };

private Q_SLOTS:
    // Fails the test that leaves a window behind, such as a bar that was not deleted.
    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void score_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("score");
        // Zero is a match and -1 is none, so a test for "greater than zero" would empty the list
        // when nothing is typed.
        QTest::newRow("empty filter matches all") << QStringLiteral("Save") << QString() << 0;
        QTest::newRow("whole word, first") << QStringLiteral("Save As") << QStringLiteral("save") << 35;
        QTest::newRow("whole word, later") << QStringLiteral("Auto Save") << QStringLiteral("save") << 30;
        // The filter only begins the word "Save", which scores 20; a whole word in this place
        // gives 30 and a hit inside a word 10.
        QTest::newRow("word start") << QStringLiteral("Auto Save") << QStringLiteral("sa") << 20;
        QTest::newRow("inside a word") << QStringLiteral("Autosave") << QStringLiteral("save") << 10;
        QTest::newRow("case-insensitive") << QStringLiteral("SAVE") << QStringLiteral("sAvE") << 35;
        // The words are scored one by one and summed: 60 is twice the 30 of a whole word. The 5
        // extra points of "save" in "Save As" do not appear here.
        QTest::newRow("two words, any order") << QStringLiteral("Find Next") << QStringLiteral("next find") << 60;
        // One filter word without a match rules the text out, however well the others fit.
        QTest::newRow("one word missing") << QStringLiteral("Find Next") << QStringLiteral("find prev") << -1;
        QTest::newRow("no match") << QStringLiteral("Save") << QStringLiteral("open") << -1;
        QTest::newRow("punctuation ignored") << QStringLiteral("Find…") << QStringLiteral("find...") << 35;
        // Nothing but punctuation leaves no word to compare, so a filter with a word in it cannot
        // match.
        QTest::newRow("text without words") << QStringLiteral("…") << QStringLiteral("x") << -1;
    }
    void score()
    {
        QFETCH(QString, text);
        QFETCH(QString, filter);
        QFETCH(int, score);
        QCOMPARE(VeskoPrivate::commandBarMatchScore(text, filter), score);
    }

    void filtering_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing typed: everything listable, in group order")
            << QString()
            << QStringList{QStringLiteral("&Save"), QStringLiteral("Save &As…"), QStringLiteral("Auto Save"),
                   QStringLiteral("Save Disabled"), QStringLiteral("&Find…"), QStringLiteral("Find &Next")};
        // the accelerator marker must not split "Save" or hide it from the match
        QTest::newRow("best first") << QStringLiteral("save")
                                    << QStringList{QStringLiteral("&Save"), QStringLiteral("Save &As…"),
                                           QStringLiteral("Save Disabled"), QStringLiteral("Auto Save")};
        // "Find…" matches the first word but has nothing for "nex", so it drops out.
        QTest::newRow("two words") << QStringLiteral("find nex") << QStringList{QStringLiteral("Find &Next")};
        QTest::newRow("nothing") << QStringLiteral("zzz") << QStringList{};
    }
    void filtering()
    {
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        Fixture f;
        ZCommandBar bar;
        bar.setActions(f.groups());
        bar.setFilterText(filter);
        // For "save", three texts start with the word and score 35, so they keep their group
        // order; "Auto Save" scores 30 and comes last although it is listed before "Save
        // Disabled". "Secret Save" would match but is hidden.
        QCOMPARE(texts(bar.matchingActions()), expected);
        // The bar is not shown here, so isVisible() would be false in every case; isHidden() tells
        // whether the label itself was hidden.
        QCOMPARE(bar.findChild<QLabel *>(QStringLiteral("noMatches"))->isHidden(), !expected.isEmpty());
    }

    void showsGroupAndShortcut()
    {
        Fixture f;
        ZCommandBar bar;
        bar.setActions(f.groups());
        bar.setFilterText(QStringLiteral("find"));
        // Child widgets are looked up by object name, so renaming "actions", "filter" or
        // "noMatches" in the bar breaks these tests.
        auto *view = bar.findChild<QTreeView *>(QStringLiteral("actions"));
        QAbstractItemModel *model = view->model();
        // Shown without the accelerator marker, which the action's own text still contains.
        QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("Find…"));
        QCOMPARE(model->index(0, 1).data().toString(), QStringLiteral("Edit"));
        // The expected text is built in native form as well, because key names differ between
        // platforms.
        QCOMPARE(model->index(0, 2).data().toString(),
            QKeySequence(QStringLiteral("Ctrl+F")).toString(QKeySequence::NativeText));
    }

    // The path a user takes: open, type, Enter.
    void typedTextAndEnterTriggerTheBestMatch()
    {
        Fixture f;
        QSignalSpy triggered(f.findNext, &QAction::triggered);
        QSignalSpy otherTriggered(f.find, &QAction::triggered);
        auto *bar = new ZCommandBar;
        // The bar deletes itself once it is closed, so the pointer must not be used after exec()
        // returns.
        bar->setAttribute(Qt::WA_DeleteOnClose);
        bar->setActions(f.groups());
        // exec() blocks until the bar closes, so the typing is queued first and runs inside its
        // event loop.
        QTimer::singleShot(0, this, [bar] {
            auto *edit = bar->findChild<QLineEdit *>(QStringLiteral("filter"));
            // Both parts begin a word of "Find Next", while "Find…" has no word for "ne". The
            // second spy checks that it stays untriggered.
            QTest::keyClicks(edit, QStringLiteral("fi ne"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        QCOMPARE(bar->exec(), int(QDialog::Accepted));
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(otherTriggered.count(), 0);
    }

    void arrowKeysChooseAnotherMatch()
    {
        Fixture f;
        QSignalSpy triggered(f.saveAs, &QAction::triggered);
        ZCommandBar bar;
        bar.setActions(f.groups());
        bar.show();
        auto *edit = bar.findChild<QLineEdit *>(QStringLiteral("filter"));
        QTest::keyClicks(edit, QStringLiteral("save"));
        // Typing alone makes the best match current; no arrow key is needed before Enter.
        QCOMPARE(bar.currentAction(), f.save);
        // The key goes to the line edit, which keeps the focus, and still has to move the
        // selection in the list.
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(bar.currentAction(), f.saveAs);
        QTest::keyClick(edit, Qt::Key_Up);
        QTest::keyClick(edit, Qt::Key_Up); // stays on the first row
        QCOMPARE(bar.currentAction(), f.save);
        QTest::keyClick(edit, Qt::Key_Down);
        // Key_Enter is the key on the number pad; the other tests send Key_Return, and both must
        // trigger.
        QTest::keyClick(edit, Qt::Key_Enter);
        QCOMPARE(triggered.count(), 1);
        QVERIFY(bar.isHidden());
    }

    void escapeClosesWithoutTriggering()
    {
        Fixture f;
        QSignalSpy triggered(f.save, &QAction::triggered);
        ZCommandBar bar;
        bar.setActions(f.groups());
        QTimer::singleShot(0, this, [&bar] {
            auto *edit = bar.findChild<QLineEdit *>(QStringLiteral("filter"));
            // With this text a match is current, so Enter would have triggered it; Escape must
            // not.
            QTest::keyClicks(edit, QStringLiteral("save"));
            QTest::keyClick(edit, Qt::Key_Escape);
        });
        QCOMPARE(bar.exec(), int(QDialog::Rejected));
        QCOMPARE(triggered.count(), 0);
    }

    void disabledActionsCannotBeChosen()
    {
        Fixture f;
        QSignalSpy triggered(f.disabled, &QAction::triggered);
        ZCommandBar bar;
        bar.setActions(f.groups());
        bar.show();
        auto *edit = bar.findChild<QLineEdit *>(QStringLiteral("filter"));
        QTest::keyClicks(edit, QStringLiteral("disabled"));
        QCOMPARE(texts(bar.matchingActions()), QStringList{QStringLiteral("Save Disabled")});
        // The only match is disabled, so nothing becomes current even though the list has a row.
        QCOMPARE(bar.currentAction(), nullptr);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(triggered.count(), 0);
        // Enter with no current action does nothing, and the bar stays open for another try.
        QVERIFY(bar.isVisible());
    }

    void deletedActionsDropOut()
    {
        Fixture f;
        ZCommandBar bar;
        bar.setActions(f.groups());
        // Deleted after the bar has received it, so the bar must notice that the action is gone
        // and not follow a stale pointer. The fixture's own pointer dangles from here on, so
        // groups() must not be called again.
        delete f.saveAs;
        bar.setFilterText(QStringLiteral("save"));
        QCOMPARE(texts(bar.matchingActions()),
            (QStringList{QStringLiteral("&Save"), QStringLiteral("Save Disabled"), QStringLiteral("Auto Save")}));
    }

    void clickTriggers()
    {
        Fixture f;
        QSignalSpy triggered(f.autoSave, &QAction::triggered);
        ZCommandBar bar;
        bar.setActions(f.groups());
        bar.show();
        // The rows need a laid-out view before visualRect() can give a position to click.
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        // Leaves "Auto Save" as the only match, so row 0 is the action being watched.
        bar.setFilterText(QStringLiteral("auto"));
        auto *view = bar.findChild<QTreeView *>(QStringLiteral("actions"));
        const QRect rect = view->visualRect(view->model()->index(0, 0));
        // The rectangle is in viewport coordinates, so the click has to go to the viewport and not
        // to the view.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(triggered.count(), 1);
        QVERIFY(bar.isHidden());
    }
};

ZVELM_TEST_MAIN(CommandBarTest)
#include "tst_zcommandbar.moc"
