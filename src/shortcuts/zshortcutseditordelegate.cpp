/*
 * Opens, closes and feeds the inline editor that lets a user change one shortcut cell of the tree.
 * Clicks, the Space and Select keys, a collapsing branch and a row hidden by the search all end in
 * itemActivated(), which works as a toggle on a cell. At most one cell is open at a time;
 * m_editingIndex and m_editor describe it and are set and reset together. A sequence chosen in the
 * editor leaves through shortcutChanged() with the index of the open cell, while a shortcut taken
 * from another action is cleared directly on that action's row.
 */
#include "zshortcutseditordelegate_p.h"

#include "zshortcutseditor_p.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace
{
// Draws a style arrow into a 16 by 16 logical pixel image, with the backing store scaled for the
// screen: at a ratio of 1.5 it holds 24 by 24 device pixels. The transparent fill is needed
// because a new pixmap starts with undefined contents.
QPixmap arrowPixmap(QWidget *view, QStyle::PrimitiveElement element)
{
    const qreal dpr = view->devicePixelRatioF();
    QPixmap pixmap(qRound(16 * dpr), qRound(16 * dpr));
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QStyleOption option;
    option.rect = QRect(0, 0, 16, 16);
    option.palette = view->palette();
    QApplication::style()->drawPrimitive(element, &option, &painter);
    return pixmap;
}
} // namespace

// The parent must be a QTreeWidget, since treeWidget() and eventFilter() cast parent() without a
// check. The closed-cell arrow follows the layout direction of the application at this moment, and
// the pixmaps are made only once.
ZShortcutsEditorDelegate::ZShortcutsEditorDelegate(QTreeWidget *parent, bool allowLetterShortcuts)
    : ZExtendableItemDelegate(parent)
    , m_allowLetterShortcuts(allowLetterShortcuts)
{
    Q_ASSERT(qobject_cast<QAbstractItemView *>(parent));
    setExtendPixmap(arrowPixmap(
        parent, QApplication::isLeftToRight() ? QStyle::PE_IndicatorArrowRight : QStyle::PE_IndicatorArrowLeft));
    setContractPixmap(arrowPixmap(parent, QStyle::PE_IndicatorArrowDown));

    // Keys are seen here before the tree handles them, which lets eventFilter() replace its Left,
    // Right and Space behaviour.
    parent->installEventFilter(this);
    connect(parent, &QAbstractItemView::clicked, this, &ZShortcutsEditorDelegate::itemActivated);
    connect(parent, &QTreeView::collapsed, this, &ZShortcutsEditorDelegate::itemCollapsed);
}

QTreeWidget *ZShortcutsEditorDelegate::treeWidget() const
{
    return static_cast<QTreeWidget *>(parent());
}

QTreeWidgetItem *ZShortcutsEditorDelegate::itemFromIndex(const QModelIndex &index) const
{
    // QTreeWidget's model keeps the item in the index (QTreeWidget::itemFromIndex is protected)
    return index.isValid() ? static_cast<QTreeWidgetItem *>(index.internalPointer()) : nullptr;
}

// Takes a shortcut away from the row that shows the given action. The change goes through
// setKeySequence(), so the row remembers its old shortcuts and can undo the loss. The search stops
// at the first row found for the action.
void ZShortcutsEditorDelegate::stealShortcut(const QKeySequence &seq, QAction *action)
{
    QTreeWidget *view = treeWidget();
    for (QTreeWidgetItemIterator it(view, QTreeWidgetItemIterator::NoChildren); *it; ++it) {
        if ((*it)->type() != ActionItemType) {
            continue;
        }
        auto *item = static_cast<ZShortcutsEditorItem *>(*it);
        if (item->data(0, ActionObjectRole).value<QObject *>() != action) {
            continue;
        }
        const QList<QKeySequence> cut = actionShortcutList(action);
        // matches() is not symmetric: a shorter sequence partially matches a longer one that
        // starts with it, but not the other way round. Testing both directions finds the clash
        // between "Ctrl+X" and "Ctrl+X, Ctrl+S" whichever of the two is being assigned.
        const auto collides = [&seq](const QKeySequence &k) {
            return k.matches(seq) != QKeySequence::NoMatch || seq.matches(k) != QKeySequence::NoMatch;
        };
        // Both places are read before either is cleared, so the second test does not depend on the
        // first change.
        const QKeySequence primary = cut.value(0);
        const QKeySequence alternate = cut.value(1);
        if (!primary.isEmpty() && collides(primary)) {
            item->setKeySequence(PrimaryShortcutColumn, QKeySequence());
        }
        if (!alternate.isEmpty() && collides(alternate)) {
            item->setKeySequence(AlternateShortcutColumn, QKeySequence());
        }
        break;
    }
}

QSize ZShortcutsEditorDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize ret(ZExtendableItemDelegate::sizeHint(option, index));
    ret.rheight() += 4;
    return ret;
}

// Toggles the editor of a cell: opens it when closed, closes it when open, and closes another open
// cell first. Group rows and invalid indexes are ignored. Other methods call this with
// m_editingIndex to close the open cell, so the toggling must be kept.
void ZShortcutsEditorDelegate::itemActivated(const QModelIndex &_index)
{
    // Copied because a click on the name is redirected to another column of the same row below.
    QModelIndex index = _index;
    QTreeWidget *view = treeWidget();
    QTreeWidgetItem *item = itemFromIndex(index);
    if (!item || item->type() != ActionItemType) {
        return;
    }
    int column = index.column();
    if (column == ActionNameColumn) {
        // clicking the name edits the main shortcut (or the first visible shortcut column)
        if (!view->header()->isSectionHidden(PrimaryShortcutColumn)) {
            column = PrimaryShortcutColumn;
        } else if (!view->header()->isSectionHidden(GlobalPrimaryColumn)) {
            column = GlobalPrimaryColumn;
        } else {
            column = ActionNameColumn;
        }
        index = index.sibling(index.row(), column);
        view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
    }

    // Action rows answer true only in the main and alternate columns of configurable actions. A
    // name click that was redirected to a global column, or not at all, therefore ends here with
    // just the selection changed.
    if (!index.data(ShowExtensionIndicatorRole).toBool()) {
        return;
    }

    auto *editorItem = static_cast<ZShortcutsEditorItem *>(item);
    if (isExtended(index)) {
        // a second click on an open cell closes it
        editorItem->m_isNameBold = false;
        contractItem(index);
        // the selection only: keyboard users keep their place in the view
        view->selectionModel()->clearSelection();
        m_editingIndex = QPersistentModelIndex();
        m_editor = nullptr;
        return;
    }
    // Another cell is still open. Its row loses the bold name before m_editingIndex is
    // overwritten, as afterwards nothing here would lead back to that row.
    if (m_editingIndex.isValid()) {
        if (QTreeWidgetItem *old = itemFromIndex(m_editingIndex); old && old->type() == ActionItemType) {
            static_cast<ZShortcutsEditorItem *>(old)->m_isNameBold = false;
        }
        contractItem(m_editingIndex);
    }

    // Set before the editor can report anything, because keySequenceChanged() uses it to tell
    // which cell a new sequence belongs to.
    m_editingIndex = index;
    QWidget *viewport = view->viewport();
    auto *editor = new ShortcutEditWidget(viewport, index.data(DefaultSequenceRole).value<QKeySequence>(),
        index.data(CurrentSequenceRole).value<QKeySequence>(), m_allowLetterShortcuts);
    editor->setCheckActionCollections(m_checkActionCollections);
    connect(editor, &ShortcutEditWidget::keySequenceChanged, this, &ZShortcutsEditorDelegate::keySequenceChanged);
    connect(editor, &ShortcutEditWidget::stealShortcut, this, &ZShortcutsEditorDelegate::stealShortcut);
    m_editor = editor;

    m_editor->installEventFilter(this);
    editorItem->m_isNameBold = true;
    extendItem(m_editor, index);
}

// Closes the open editor when its row is a direct child of the branch being collapsed, by
// comparing each cell of those children with m_editingIndex.
void ZShortcutsEditorDelegate::itemCollapsed(const QModelIndex &index)
{
    if (!m_editingIndex.isValid()) {
        return;
    }
    const QAbstractItemModel *model = index.model();
    for (int row = 0; row < model->rowCount(index); ++row) {
        for (int col = 0; col < index.model()->columnCount(index); ++col) {
            const QModelIndex colIndex = model->index(row, col, index);
            if (colIndex == m_editingIndex) {
                itemActivated(m_editingIndex); // closes it
                return;
            }
        }
    }
}

// Closes the editor when the search hides the row it belongs to; rows that become visible are
// ignored. With no open cell the lookup yields null, which cannot equal the non-null item.
void ZShortcutsEditorDelegate::hiddenBySearchLine(QTreeWidgetItem *item, bool hidden)
{
    if (!hidden || !item) {
        return;
    }
    QTreeWidgetItem *editingItem = itemFromIndex(m_editingIndex);
    if (editingItem == item) {
        itemActivated(m_editingIndex); // closes it
    }
}

// Serves two watched objects: the open row editor, whose mouse buttons are swallowed, and the
// tree, whose navigation keys are replaced. Returning true ends the handling of the event.
bool ZShortcutsEditorDelegate::eventFilter(QObject *o, QEvent *e)
{
    if (o == m_editor) {
        // the row editor takes clicks itself: keep them from reaching the view below it
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }
    if (o == parent()) {
        if (e->type() != QEvent::KeyPress) {
            return false;
        }
        auto *view = static_cast<QTreeWidget *>(parent());
        const QModelIndex current = view->currentIndex();
        switch (static_cast<QKeyEvent *>(e)->key()) {
        case Qt::Key_Space:
        case Qt::Key_Select:
            itemActivated(current);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int step = static_cast<QKeyEvent *>(e)->key() == Qt::Key_Left ? -1 : 1;
            // At the first or last column the sibling is invalid and the current cell stays, but
            // the key is still consumed.
            const QModelIndex next = current.sibling(current.row(), current.column() + step);
            if (next.isValid()) {
                view->setCurrentIndex(next);
                // Narrows the selection to the one new cell, whatever setCurrentIndex() selected.
                view->selectionModel()->clearSelection();
                view->selectionModel()->select(next, QItemSelectionModel::Select);
                view->scrollTo(next, QAbstractItemView::PositionAtCenter);
            }
            return true;
        }
        default:
            return false;
        }
    }
    return ZExtendableItemDelegate::eventFilter(o, e);
}

void ZShortcutsEditorDelegate::setCheckActionCollections(const QList<ZActionCollection *> &checkActionCollections)
{
    // Reaches editors opened from now on; one that is already open keeps the list it was given.
    m_checkActionCollections = checkActionCollections;
}

void ZShortcutsEditorDelegate::keySequenceChanged(const QKeySequence &seq)
{
    const QVariant ret = QVariant::fromValue(seq);
    Q_EMIT shortcutChanged(ret, m_editingIndex);
}
