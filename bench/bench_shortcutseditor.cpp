// Filling the shortcuts editor with many actions and filtering it, against a plain QTreeWidget
// holding the same rows.
#include <zactioncategory.h>
#include <zactioncollection.h>
#include <zshortcutseditor.h>
#include <ztreewidgetsearchline.h>

#include <QAction>
#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr int ActionCount = 10000;
constexpr int CategoryCount = 20;

// One action as both sides show it: its text and two shortcuts, either of which may be empty. The
// name is used only to register the action.
struct Row
{
    QString name;
    QString text;
    QKeySequence main;
    QKeySequence alternate;
};

// The same rows for both sides: names spread over the alphabet, most with a shortcut.
const QVector<Row> &rows()
{
    static const QVector<Row> rows = [] {
        QVector<Row> r;
        r.reserve(ActionCount);
        const QString words[] = {QStringLiteral("Open"), QStringLiteral("Save"), QStringLiteral("Print"),
            QStringLiteral("Close"), QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Find"),
            QStringLiteral("Zoom"), QStringLiteral("Move"), QStringLiteral("Tool")};
        for (int i = 0; i < ActionCount; ++i) {
            Row row;
            row.name = QStringLiteral("action_%1").arg(i);
            // The last digit picks the first word and the digit before it the second: row 37 reads
            // "Zoom Close 37".
            row.text = words[i % 10] + QLatin1Char(' ') + words[(i / 10) % 10] + QStringLiteral(" %1").arg(i);
            // Every fourth row has no main shortcut, every seventh has an alternate, and Shift is
            // added where i is a multiple of 3. Row 9 gets Ctrl+Shift+J; row 28 gets only Alt+C.
            // Sequences repeat among the rows.
            if (i % 4 != 0) {
                row.main = QKeySequence(int(Qt::CTRL) | (Qt::Key_A + i % 26) | (i % 3 ? 0 : int(Qt::SHIFT)));
            }
            if (i % 7 == 0) {
                row.alternate = QKeySequence(int(Qt::ALT) | (Qt::Key_A + i % 26));
            }
            r.append(row);
        }
        return r;
    }();
    return rows;
}

// The collection is filled once and shared by both editor benchmarks. They fetch it before their
// loops, so creating the actions is not timed.
ZActionCollection *collection()
{
    static ZActionCollection *c = [] {
        auto *coll = new ZActionCollection(nullptr, QStringLiteral("bench"));
        QVector<ZActionCategory *> categories;
        for (int i = 0; i < CategoryCount; ++i) {
            categories << new ZActionCategory(QStringLiteral("Category %1").arg(i), coll);
        }
        int i = 0;
        for (const Row &row : rows()) {
            // half of the actions in categories, half directly below the program
            QAction *a = i % 2 ? categories[i % CategoryCount]->addAction(row.name) : coll->addAction(row.name);
            a->setText(row.text);
            // The main shortcut goes in first even when it is empty, so that an alternate keeps
            // the second place, as in row 28.
            QList<QKeySequence> cut{row.main};
            if (!row.alternate.isEmpty()) {
                cut << row.alternate;
            }
            ZActionCollection::setDefaultShortcuts(a, cut);
            ++i;
        }
        return coll;
    }();
    return c;
}

void fillPlainTree(QTreeWidget &tree)
{
    tree.setColumnCount(3);
    // Sorting stays off while the rows go in, so the tree is sorted once at the end and not kept
    // in order at each insertion.
    tree.setSortingEnabled(false);
    auto *program = new QTreeWidgetItem(&tree, {QStringLiteral("bench")});
    QVector<QTreeWidgetItem *> categories;
    for (int i = 0; i < CategoryCount; ++i) {
        categories << new QTreeWidgetItem(program, {QStringLiteral("Category %1").arg(i)});
    }
    // Rows are gathered without a parent and handed over in one call per parent. From then on the
    // tree owns them.
    QList<QTreeWidgetItem *> direct;
    QVector<QList<QTreeWidgetItem *>> inCategory(CategoryCount);
    int i = 0;
    for (const Row &row : rows()) {
        auto *item = new QTreeWidgetItem(QStringList{
            row.text, row.main.toString(QKeySequence::NativeText), row.alternate.toString(QKeySequence::NativeText)});
        (i % 2 ? inCategory[i % CategoryCount] : direct).append(item);
        ++i;
    }
    for (int c = 0; c < CategoryCount; ++c) {
        categories[c]->addChildren(inCategory[c]);
    }
    program->addChildren(direct);
    tree.sortItems(0, Qt::AscendingOrder);
    tree.setSortingEnabled(true);
}

// The plain row-hiding pass: a row stays when any column contains the text.
void plainFilter(QTreeWidget &tree, const QString &text)
{
    for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
        QTreeWidgetItem *item = *it;
        // Items with children are passed over, so the filter hides single rows but leaves their
        // parents as they are.
        if (item->childCount() > 0) {
            continue;
        }
        bool match = false;
        for (int c = 0; c < 3 && !match; ++c) {
            // Stops at the first column that matches. An empty text is contained in everything, so
            // filtering with it brings all rows back.
            match = item->text(c).contains(text, Qt::CaseInsensitive);
        }
        // Hidden and matching, or shown and not matching, are the two cases that need a change.
        // Other rows are not touched.
        if (item->isHidden() == match) {
            item->setHidden(!match);
        }
    }
}

void BM_PlainTreePopulate(benchmark::State &state)
{
    // Makes the shared rows before the clock starts.
    rows();
    for (auto _ : state) {
        QTreeWidget tree;
        fillPlainTree(tree);
        benchmark::DoNotOptimize(tree.topLevelItemCount());
        state.PauseTiming();
        tree.clear(); // destruction is not part of filling
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainTreePopulate)->Unit(benchmark::kMillisecond);

void BM_EditorPopulate(benchmark::State &state)
{
    // Fetched outside the loop, so the loop measures the editor and not the creation of 10,000
    // actions.
    ZActionCollection *coll = collection();
    for (auto _ : state) {
        ZShortcutsEditor editor(nullptr);
        editor.addCollection(coll);
        benchmark::DoNotOptimize(editor.isModified());
        state.PauseTiming();
        // Emptied while the clock is paused, as the plain tree is, to keep the two figures
        // comparable.
        editor.clearCollections();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorPopulate)->Unit(benchmark::kMillisecond);

void BM_PlainTreeFilterKeystroke(benchmark::State &state)
{
    QTreeWidget tree;
    fillPlainTree(tree);
    for (auto _ : state) {
        // Matches the rows with "Zoom" in their text and those with Z in a shortcut, so part of
        // the tree stays and the rest is hidden.
        plainFilter(tree, QStringLiteral("z"));
        state.PauseTiming();
        // Showing all rows again is not timed. Without it the next iteration would find nothing to
        // change.
        plainFilter(tree, QString());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlainTreeFilterKeystroke)->Unit(benchmark::kMillisecond);

void BM_EditorFilterKeystroke(benchmark::State &state)
{
    ZShortcutsEditor editor(nullptr);
    editor.addCollection(collection());
    // The editor's own search line, found by its type among the children.
    auto *line = editor.findChild<ZTreeWidgetSearchLine *>();
    for (auto _ : state) {
        line->setText(QStringLiteral("z")); // one typed character
        state.PauseTiming();
        // Each iteration starts from an empty line again, so the timed step is the same one every
        // time.
        line->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditorFilterKeystroke)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication is constructed, which is when the platform is chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
