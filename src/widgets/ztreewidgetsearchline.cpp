/*
 * Filters the items of a tree widget as the user types. Each text change goes to updateSearch(),
 * which stores the pattern, works out the columns to search and runs the recursive filter() over
 * the top-level items; filter() asks itemMatches() about each one. Rows inserted during a search
 * trigger a delayed new pass. The pattern, its parsed shortcut and the active columns are shared
 * state that updateSearch() must set before items are matched.
 */
#include "ztreewidgetsearchline.h"
#include "ztreewidgetsearchline_p.h"

#include <zlocalizedstring.h>

#include <QAction>
#include <QIcon>
#include <QTimer>

namespace
{
// A typed text counts as a shortcut only when it names a modifier combination that parses
// cleanly, so plain words keep matching by substring.
QKeySequence shortcutPattern(const QString &pattern)
{
    // "Ctrl+S" goes on to be parsed, while "save" and the half-typed "Ctrl+" stay plain text.
    if (!pattern.contains(QLatin1Char('+')) || pattern.endsWith(QLatin1Char('+'))) {
        return QKeySequence();
    }
    const QKeySequence seq = QKeySequence::fromString(pattern, QKeySequence::PortableText);
    for (int i = 0; i < seq.count(); ++i) {
        // With the modifiers masked out, a real key must remain in each part of the sequence.
        if ((seq[i] & ~Qt::KeyboardModifierMask) == Qt::Key_unknown || (seq[i] & ~Qt::KeyboardModifierMask) == 0) {
            return QKeySequence();
        }
    }
    return seq;
}
} // namespace

// An item stays visible if it, a descendant or an ancestor matches. With Fruit holding Apple and
// Pear, "Apple" keeps Fruit and Apple and hides Pear, while "Fruit" keeps all three. The result
// leaves out ancestorMatched, so it reports only matches in this subtree.
bool ZTreeWidgetSearchLinePrivate::filter(QTreeWidgetItem *item, bool ancestorMatched)
{
    Q_Q(ZTreeWidgetSearchLine);
    const bool self = pattern.isEmpty() || q->itemMatches(item, pattern);
    bool descendant = false;
    const int count = item->childCount();
    for (int i = 0; i < count; ++i) {
        // The |= does not short-circuit: every child must be visited to have its hidden state
        // updated, even after one has matched.
        descendant |= filter(item->child(i), ancestorMatched || self);
    }
    const bool hide = !(self || descendant || ancestorMatched);
    if (item->isHidden() != hide) {
        item->setHidden(hide);
        Q_EMIT q->hiddenChanged(item, hide);
    }
    return self || descendant;
}

void ZTreeWidgetSearchLinePrivate::scheduleUpdate()
{
    Q_Q(ZTreeWidgetSearchLine);
    // Many insertions in a row lead to a single pass, and an empty pattern needs none because it
    // hides nothing.
    if (updatePending || pattern.isEmpty()) {
        return;
    }
    updatePending = true;
    QTimer::singleShot(0, q, [this, q] {
        // Cleared before the search, so rows inserted while it runs can schedule another pass.
        updatePending = false;
        q->updateSearch(pattern);
    });
}

ZTreeWidgetSearchLine::ZTreeWidgetSearchLine(QWidget *parent, QTreeWidget *treeWidget)
    : QLineEdit(parent)
    , d_ptr(new ZTreeWidgetSearchLinePrivate(this))
{
    // our own clear action: QLineEdit's built-in one fades in and out with an animation
    // that outlives a line edit destroyed in the middle of it
    QAction *clearAction = addAction(QIcon::fromTheme(QStringLiteral("edit-clear")), QLineEdit::TrailingPosition);
    clearAction->setObjectName(QStringLiteral("clearSearch"));
    clearAction->setVisible(false);
    connect(clearAction, &QAction::triggered, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, clearAction,
        [clearAction](const QString &text) { clearAction->setVisible(!text.isEmpty()); });
    setPlaceholderText(zi18ndc("zvelm5", "@info:placeholder", "Search...").toString());
    setEnabled(false); // until there is a tree to search
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { updateSearch(text); });
    // setTreeWidget() returns early if the pointer is unchanged, so the line edit is disabled
    // beforehand rather than relying on that call.
    setTreeWidget(treeWidget);
}

ZTreeWidgetSearchLine::~ZTreeWidgetSearchLine() = default;

QTreeWidget *ZTreeWidgetSearchLine::treeWidget() const
{
    return d_ptr->tree;
}

Qt::CaseSensitivity ZTreeWidgetSearchLine::caseSensitivity() const
{
    return d_ptr->caseSensitivity;
}

QList<int> ZTreeWidgetSearchLine::searchColumns() const
{
    return d_ptr->searchColumns;
}

void ZTreeWidgetSearchLine::setTreeWidget(QTreeWidget *treeWidget)
{
    Q_D(ZTreeWidgetSearchLine);
    if (d->tree == treeWidget) {
        return;
    }
    // Drops only the connection to the previous tree's model, so its insertions no longer start a
    // search here.
    disconnect(d->rowsInserted);
    d->tree = treeWidget;
    setEnabled(treeWidget != nullptr);
    if (treeWidget) {
        // rows added later are filtered with the running search too
        d->rowsInserted
            = connect(treeWidget->model(), &QAbstractItemModel::rowsInserted, this, [d] { d->scheduleUpdate(); });
        // updateSearch() stores the pattern even without a tree, so a search set earlier takes
        // effect now.
        if (!d->pattern.isEmpty()) {
            updateSearch(d->pattern);
        }
    }
}

void ZTreeWidgetSearchLine::setCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    Q_D(ZTreeWidgetSearchLine);
    if (d->caseSensitivity == sensitivity) {
        return;
    }
    d->caseSensitivity = sensitivity;
    updateSearch(d->pattern);
    Q_EMIT caseSensitivityChanged(sensitivity);
}

void ZTreeWidgetSearchLine::setSearchColumns(const QList<int> &columns)
{
    Q_D(ZTreeWidgetSearchLine);
    if (d->searchColumns == columns) {
        return;
    }
    d->searchColumns = columns;
    updateSearch(d->pattern);
}

void ZTreeWidgetSearchLine::updateSearch(const QString &pattern)
{
    Q_D(ZTreeWidgetSearchLine);
    // A null pattern means the text now in the line edit; an empty one that is not null shows all
    // items.
    d->pattern = pattern.isNull() ? text() : pattern;
    d->patternSequence = shortcutPattern(d->pattern);
    if (!d->tree) {
        return;
    }
    // Worked out once per pass. An empty column list means the columns visible now: with three
    // columns and column 1 hidden, 0 and 2 are searched.
    d->activeColumns = d->searchColumns;
    if (d->activeColumns.isEmpty()) {
        for (int c = 0; c < d->tree->columnCount(); ++c) {
            if (!d->tree->isColumnHidden(c)) {
                d->activeColumns.append(c);
            }
        }
    }
    QTreeWidgetItem *root = d->tree->invisibleRootItem();
    const int count = root->childCount();
    for (int i = 0; i < count; ++i) {
        d->filter(root->child(i), false);
    }
    // Sent after all items are updated, and not at all while there is no tree.
    Q_EMIT searchUpdated(d->pattern);
}

bool ZTreeWidgetSearchLine::itemMatches(const QTreeWidgetItem *item, const QString &pattern) const
{
    Q_D(const ZTreeWidgetSearchLine);
    // The parsed shortcut belongs to d->pattern, so any other text passed in is compared as plain
    // text.
    const bool byShortcut = !d->patternSequence.isEmpty() && pattern == d->pattern;
    for (int column : qAsConst(d->activeColumns)) {
        const QVariant value = item->data(column, Qt::DisplayRole);
        if (value.userType() == QMetaType::QKeySequence) {
            const QKeySequence seq = value.value<QKeySequence>();
            if (seq.isEmpty()) {
                continue;
            }
            if (byShortcut) {
                // Comparing key sequences keeps "Ctrl+S" from finding Ctrl+Shift+S, which a
                // substring test would accept.
                if (seq.matches(d->patternSequence) != QKeySequence::NoMatch) {
                    return true;
                }
                // A shortcut cell that differs is not tried again as text; the next column may
                // still match.
                continue;
            }
            // Compares with the shortcut as it is written on the user's platform.
            if (seq.toString(QKeySequence::NativeText).contains(pattern, d->caseSensitivity)) {
                return true;
            }
        } else if (value.toString().contains(pattern, d->caseSensitivity)) {
            return true;
        }
    }
    return false;
}
