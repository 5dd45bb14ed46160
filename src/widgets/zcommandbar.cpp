/*
 * Lets the user find and trigger an action by typing part of its text. setActions() flattens the
 * groups into model entries, and each change of the line edit makes the model score them again and
 * list the matches, best first. A model reset drops the view's current row, so updateSelection()
 * has to follow each one to pick a row again. The line edit keeps the keyboard focus throughout;
 * eventFilter() passes navigation keys on to the list and sends Return to activate(), which closes
 * the bar before triggering the action.
 */
#include "zcommandbar.h"
#include "zcommandbar_p.h"

#include <zlocalizedstring.h>

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Cuts the text at every character that is not a letter or digit and folds case, so "File-Name
// (new)" gives "file", "name", "new". Text made of punctuation alone gives an empty list.
QStringList wordsOf(const QString &text)
{
    QStringList words;
    QString current;
    for (const QChar c : text) {
        if (c.isLetterOrNumber()) {
            current += c;
        } else if (!current.isEmpty()) {
            words.append(current.toCaseFolded());
            current.clear();
        }
    }
    if (!current.isEmpty()) {
        words.append(current.toCaseFolded());
    }
    return words;
}
} // namespace

namespace VeskoPrivate
{
// Returns -1 for no match, otherwise a score where higher is better. Every filter word must occur
// in some text word, in any order, and counts 30 for a whole word, 20 for a prefix or 10 for a
// match inside. A filter without words scores 0 for every text, which shows everything.
int commandBarMatchScore(const QString &text, const QString &filter)
{
    const QStringList filterWords = wordsOf(filter);
    if (filterWords.isEmpty()) {
        return 0;
    }
    const QStringList textWords = wordsOf(text);
    int score = 0;
    for (const QString &wanted : filterWords) {
        int best = 0;
        for (const QString &word : textWords) {
            if (word == wanted) {
                best = 3;
                // Nothing beats a whole-word match, so the remaining words need no look.
                break;
            }
            if (word.startsWith(wanted)) {
                best = std::max(best, 2);
            } else if (word.contains(wanted)) {
                best = std::max(best, 1);
            }
        }
        if (best == 0) {
            // One unmatched filter word rejects the text, however well the others fit. An empty
            // word list in the text also ends here, which is why first() below has a word to
            // return.
            return -1;
        }
        score += best * 10;
    }
    // "save" ranks "Save As" above "Auto Save" although both have the word
    if (textWords.first().startsWith(filterWords.first())) {
        // For "save", "Save As" gets 30 + 5 = 35 and "Auto Save" 30. The bonus is below the step
        // of 10 between match kinds, so it decides only between otherwise equal scores.
        score += 5;
    }
    return score;
}

// Takes over the text and group name as they are now, so a later change of an action's text or
// visibility shows only after another call. The current filter is applied again to the new
// entries.
void CommandBarModel::setActions(const QVector<ZCommandBar::ActionGroup> &groups)
{
    beginResetModel();
    m_entries.clear();
    for (const ZCommandBar::ActionGroup &group : groups) {
        for (QAction *action : group.actions) {
            if (!action || action->isSeparator() || !action->isVisible()) {
                continue;
            }
            const QString text = ZLocalizedString::removeAcceleratorMarker(action->text());
            // An action without text could neither be found by typing nor recognised in the list.
            if (text.isEmpty()) {
                continue;
            }
            m_entries.append(Entry{action, text, group.name});
        }
    }
    endResetModel();
    setFilter(m_filter);
}

// Rebuilds m_shown, which maps each visible row to an index in m_entries. The entries themselves
// stay in their original order.
void CommandBarModel::setFilter(const QString &filter)
{
    beginResetModel();
    m_filter = filter;
    m_shown.clear();
    QVector<QPair<int, int>> scored; // score, entry
    for (int i = 0; i < m_entries.size(); ++i) {
        if (!m_entries.at(i).action) {
            continue;
        }
        const int score = commandBarMatchScore(m_entries.at(i).text, filter);
        if (score >= 0) {
            scored.append(qMakePair(score, i));
        }
    }
    // The sort must be stable: equal scores keep the order in which the actions were given, and
    // with an empty filter, where all score 0, that is the whole list.
    std::stable_sort(scored.begin(), scored.end(),
        [](const QPair<int, int> &a, const QPair<int, int> &b) { return a.first > b.first; });
    m_shown.reserve(scored.size());
    for (const auto &entry : qAsConst(scored)) {
        m_shown.append(entry.second);
    }
    endResetModel();
}

// Accepts any row, including the -1 of an invalid index, and returns null when there is nothing
// there; flags() relies on this.
QAction *CommandBarModel::actionAt(int row) const
{
    if (row < 0 || row >= m_shown.size()) {
        return nullptr;
    }
    return m_entries.at(m_shown.at(row)).action;
}

QList<QAction *> CommandBarModel::matchingActions() const
{
    QList<QAction *> result;
    for (int index : m_shown) {
        if (QAction *action = m_entries.at(index).action) {
            result.append(action);
        }
    }
    return result;
}

int CommandBarModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown.size();
}

int CommandBarModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

// Icon, shortcut and tooltip are read from the action at each call, unlike the stored text and
// group.
QVariant CommandBarModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_shown.size()) {
        return QVariant();
    }
    const Entry &entry = m_entries.at(m_shown.at(index.row()));
    QAction *action = entry.action;
    if (!action) {
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case TextColumn:
            return entry.text;
        case GroupColumn:
            return entry.group;
        case ShortcutColumn:
            return action->shortcut().toString(QKeySequence::NativeText);
        }
        break;
    case Qt::DecorationRole:
        if (index.column() == TextColumn) {
            return action->icon();
        }
        break;
    case Qt::ToolTipRole:
        return action->toolTip();
    case Qt::TextAlignmentRole:
        if (index.column() == ShortcutColumn) {
            return int(Qt::AlignRight | Qt::AlignVCenter);
        }
        break;
    default:
        break;
    }
    return QVariant();
}

// Disabled actions stay listed but get no flags, which is what updateSelection(), activate() and
// currentAction() test before using a row.
Qt::ItemFlags CommandBarModel::flags(const QModelIndex &index) const
{
    QAction *action = actionAt(index.row());
    if (!action || !action->isEnabled()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
} // namespace VeskoPrivate

// Makes the first enabled row current, so Return runs the best usable match without any
// navigation. If every match is disabled, no row is current; if there are no matches, the label
// replaces the list.
void ZCommandBarPrivate::updateSelection()
{
    const int rows = model->rowCount();
    view->setVisible(rows > 0);
    emptyLabel->setVisible(rows == 0);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0);
        if (model->flags(index) & Qt::ItemIsEnabled) {
            view->setCurrentIndex(index);
            return;
        }
    }
    view->setCurrentIndex(QModelIndex());
}

// Checks the flags again because an action can become disabled after its row was selected.
void ZCommandBarPrivate::activate(const QModelIndex &index)
{
    if (!index.isValid() || !(model->flags(index) & Qt::ItemIsEnabled)) {
        return;
    }
    QPointer<QAction> action = model->actionAt(index.row());
    // close first: the action may open a dialog of its own, which must not stack on the bar
    q->accept();
    // Closing the bar runs whatever is connected to its signals, which may delete the action; the
    // QPointer is then null.
    if (action) {
        action->trigger();
    }
}

ZCommandBar::ZCommandBar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , d_ptr(new ZCommandBarPrivate)
{
    Q_D(ZCommandBar);
    d->q = this;
    setObjectName(QStringLiteral("ZCommandBar"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(2);

    d->lineEdit = new QLineEdit(this);
    d->lineEdit->setObjectName(QStringLiteral("filter"));
    // no clear button: Qt leaks its fade animation when the bar closes right after typing,
    // and the bar closes on every choice
    d->lineEdit->setClearButtonEnabled(false);
    d->lineEdit->setPlaceholderText(zi18ndc("zvelm5", "@info:placeholder", "Search…").toString());
    d->lineEdit->installEventFilter(this);
    layout->addWidget(d->lineEdit);

    d->model = new VeskoPrivate::CommandBarModel(this);

    d->view = new QTreeView(this);
    d->view->setObjectName(QStringLiteral("actions"));
    d->view->setModel(d->model);
    d->view->setRootIsDecorated(false);
    d->view->setUniformRowHeights(true);
    d->view->setHeaderHidden(true);
    // Clicking a row must not take the focus from the line edit, or typing would stop filtering.
    d->view->setFocusPolicy(Qt::NoFocus);
    d->view->setSelectionMode(QAbstractItemView::SingleSelection);
    d->view->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d->view->header()->setStretchLastSection(false);
    d->view->header()->setSectionResizeMode(VeskoPrivate::CommandBarModel::TextColumn, QHeaderView::Stretch);
    d->view->header()->setSectionResizeMode(VeskoPrivate::CommandBarModel::GroupColumn, QHeaderView::ResizeToContents);
    d->view->header()->setSectionResizeMode(
        VeskoPrivate::CommandBarModel::ShortcutColumn, QHeaderView::ResizeToContents);
    layout->addWidget(d->view);

    d->emptyLabel = new QLabel(zi18ndc("zvelm5", "@info", "No commands matching the filter").toString(), this);
    d->emptyLabel->setObjectName(QStringLiteral("noMatches"));
    d->emptyLabel->setAlignment(Qt::AlignCenter);
    d->emptyLabel->setEnabled(false);
    layout->addWidget(d->emptyLabel);

    connect(d->lineEdit, &QLineEdit::textChanged, this, [d](const QString &text) {
        d->model->setFilter(text);
        d->updateSelection();
    });
    connect(d->view, &QTreeView::clicked, this, [d](const QModelIndex &index) { d->activate(index); });
    connect(d->view, &QTreeView::activated, this, [d](const QModelIndex &index) { d->activate(index); });

    // No actions are set yet, so this hides the list and shows the label.
    d->updateSelection();
    setFocusProxy(d->lineEdit);
}

ZCommandBar::~ZCommandBar() = default;

void ZCommandBar::setActions(const QVector<ActionGroup> &actions)
{
    Q_D(ZCommandBar);
    d->model->setActions(actions);
    d->updateSelection();
}

QString ZCommandBar::filterText() const
{
    Q_D(const ZCommandBar);
    return d->lineEdit->text();
}

// Works through the line edit's textChanged signal, so the list is filtered just as if the user
// had typed. Setting the same text again emits nothing and leaves the selection alone.
void ZCommandBar::setFilterText(const QString &text)
{
    Q_D(ZCommandBar);
    d->lineEdit->setText(text);
}

QList<QAction *> ZCommandBar::matchingActions() const
{
    Q_D(const ZCommandBar);
    return d->model->matchingActions();
}

QAction *ZCommandBar::currentAction() const
{
    Q_D(const ZCommandBar);
    const QModelIndex index = d->view->currentIndex();
    if (!index.isValid() || !(d->model->flags(index) & Qt::ItemIsEnabled)) {
        return nullptr;
    }
    return d->model->actionAt(index.row());
}

// Handles only key presses of the line edit. Returning true keeps the key from the line edit;
// other keys go on to it as normal typing.
bool ZCommandBar::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(ZCommandBar);
    if (watched != d->lineEdit || event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    switch (keyEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Without a current row activate() does nothing, so the bar stays open.
        d->activate(d->view->currentIndex());
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        // the line edit keeps the focus, so the list is steered from here
        const QModelIndex before = d->view->currentIndex();
        QKeyEvent copy(keyEvent->type(), keyEvent->key(), keyEvent->modifiers(), keyEvent->text());
        QCoreApplication::sendEvent(d->view, &copy);
        // If the key left the list without a current row, the earlier one is restored so that
        // Return still has a target.
        if (!d->view->currentIndex().isValid()) {
            d->view->setCurrentIndex(before);
        }
        return true;
    }
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ZCommandBar::showEvent(QShowEvent *event)
{
    Q_D(ZCommandBar);
    // sit near the top of the window it searches, like a search field would
    if (QWidget *parentWidget = this->parentWidget()) {
        const QWidget *window = parentWidget->window();
        const QRect area = window->geometry();
        // A 1000 by 800 window at (100, 50) gives a bar of 400 by 400 at (400, 150). For a 600 by
        // 400 window the minimum of 360 by 240 applies.
        const int width = std::max(360, area.width() * 2 / 5);
        const int height = std::max(240, std::min(area.height() / 2, 480));
        const int x = area.x() + (area.width() - width) / 2;
        const int y = area.y() + area.height() / 8;
        setGeometry(x, y, width, height);
    } else {
        // Without a parent there is no window to align with, so only a minimum size is ensured.
        resize(std::max(width(), 420), std::max(height(), 320));
    }
    QDialog::showEvent(event);
    d->lineEdit->setFocus(Qt::PopupFocusReason);
}
