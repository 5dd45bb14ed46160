/*
 * Keeps child widgets of the viewport lined up with the model indexes they belong to. View events,
 * scroll bar moves and model signals end in scheduleUpdate(), which folds a burst of requests into
 * one zero-timer call of updateRows(). That pass drops entries whose index has died, walks the
 * model, makes widgets for indexes first seen in the viewport, and places or hides the ones it
 * has. The entries in rows stand for single indexes, so a model row with three columns can have
 * three of them. setModel() empties the list, as its entries belong to one model.
 */
#include "zwidgetitemdelegate.h"
#include "zwidgetitemdelegate_p.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTimer>

// Without a parent the view owns the delegate. With a null view nothing is watched and no model is
// set.
ZWidgetItemDelegate::ZWidgetItemDelegate(QAbstractItemView *itemView, QObject *parent)
    : QAbstractItemDelegate(parent ? parent : itemView)
    , d_ptr(new ZWidgetItemDelegatePrivate(this))
{
    Q_D(ZWidgetItemDelegate);
    d->viewObject = itemView;
    if (!itemView) {
        return;
    }
    itemView->viewport()->installEventFilter(this);
    itemView->installEventFilter(this);
    itemView->setMouseTracking(true);
    connect(itemView->verticalScrollBar(), &QScrollBar::valueChanged, this, [d] { d->scheduleUpdate(); });
    connect(itemView->horizontalScrollBar(), &QScrollBar::valueChanged, this, [d] { d->scheduleUpdate(); });
    d->setModel(itemView->model());
}

ZWidgetItemDelegate::~ZWidgetItemDelegate()
{
    // The widgets are children of the viewport, not of the delegate, so they would stay in a view
    // that outlives it.
    Q_D(ZWidgetItemDelegate);
    for (auto &row : d->rows) {
        d->deleteRow(row);
    }
}

QAbstractItemView *ZWidgetItemDelegate::itemView() const
{
    return d_func()->itemView();
}

QAbstractItemView *ZWidgetItemDelegatePrivate::itemView() const
{
    return qobject_cast<QAbstractItemView *>(viewObject.data());
}

QPersistentModelIndex ZWidgetItemDelegate::focusedIndex() const
{
    Q_D(const ZWidgetItemDelegate);
    const QWidget *focus = QApplication::focusWidget();
    if (!focus) {
        return QPersistentModelIndex();
    }
    for (const auto &row : d->rows) {
        for (const auto &w : row.widgets) {
            // The focus is often in a child, such as the editor inside a composite widget, so
            // ancestors count too.
            if (w && (w == focus || w->isAncestorOf(focus))) {
                return row.index;
            }
        }
    }
    return QPersistentModelIndex();
}

QList<QWidget *> ZWidgetItemDelegate::itemWidgets(const QModelIndex &index) const
{
    Q_D(const ZWidgetItemDelegate);
    QList<QWidget *> result;
    for (const auto &row : d->rows) {
        if (row.index == index) {
            for (const auto &w : row.widgets) {
                // Widgets destroyed elsewhere are left out, so positions here need not match those
                // of the list createItemWidgets() returned.
                if (w) {
                    result.append(w);
                }
            }
            break;
        }
    }
    return result;
}

bool ZWidgetItemDelegate::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(ZWidgetItemDelegate);
    QAbstractItemView *view = d->itemView();
    if (view && (watched == view->viewport() || watched == view)) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            d->scheduleUpdate();
            break;
        case QEvent::Paint:
            // the view may have swapped its model without telling anyone but itself
            if (view->model() != d->model) {
                // For a non-null model setModel() asks for an update itself, so the call below
                // adds no second timer.
                d->setModel(view->model());
            }
            d->scheduleUpdate();
            break;
        default:
            break;
        }
    }
    return QAbstractItemDelegate::eventFilter(watched, event);
}

void ZWidgetItemDelegatePrivate::setModel(QAbstractItemModel *newModel)
{
    Q_Q(ZWidgetItemDelegate);
    if (model) {
        // Cuts the destroyed handler as well; otherwise the late death of the old model would
        // clear the rows of the new one.
        QObject::disconnect(model, nullptr, q, nullptr);
    }
    for (auto &row : rows) {
        deleteRow(row);
    }
    rows.clear();
    model = newModel;
    if (!model) {
        return;
    }
    const auto update = [this] { scheduleUpdate(); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, q, update);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, q, update);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, q, update);
    QObject::connect(model, &QAbstractItemModel::modelReset, q, update);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, q, update);
    QObject::connect(model, &QAbstractItemModel::dataChanged, q, update);
    // When destroyed is sent just the QObject part of the model is left, so the handler deals with
    // widgets and asks the model nothing.
    QObject::connect(model, &QObject::destroyed, q, [this] {
        for (auto &row : rows) {
            deleteRow(row);
        }
        rows.clear();
    });
    scheduleUpdate();
}

void ZWidgetItemDelegatePrivate::scheduleUpdate()
{
    Q_Q(ZWidgetItemDelegate);
    // Requests made from inside updateRows() are dropped, so a pass cannot queue the next one by
    // its own changes.
    if (updatePending || updating) {
        return;
    }
    updatePending = true;
    // the view lays its items out lazily: place widgets once it has done so
    QTimer::singleShot(0, q, [this] {
        // Cleared before the pass, because updateRows() may call setModel(), whose own request
        // would otherwise be ignored.
        updatePending = false;
        updateRows();
    });
}

void ZWidgetItemDelegatePrivate::collect(const QModelIndex &parent, QList<QModelIndex> &out) const
{
    QAbstractItemView *view = itemView();
    const int rowCount = model->rowCount(parent);
    const int columnCount = model->columnCount(parent);
    for (int r = 0; r < rowCount; ++r) {
        for (int c = 0; c < columnCount; ++c) {
            const QModelIndex index = model->index(r, c, parent);
            out.append(index);
            // Children hang below column 0. In a tree view the first child of a collapsed parent
            // has no valid rectangle, which keeps the walk out of closed branches.
            if (c == 0 && model->hasChildren(index) && view->visualRect(model->index(0, 0, index)).isValid()) {
                collect(index, out);
            }
        }
    }
}

void ZWidgetItemDelegatePrivate::dropInvalidRows()
{
    for (auto it = rows.begin(); it != rows.end();) {
        // A persistent index turns invalid when its row is removed, which is how removed rows are
        // recognised.
        if (!it->index.isValid()) {
            deleteRow(*it);
            it = rows.erase(it);
        } else {
            ++it;
        }
    }
}

void ZWidgetItemDelegatePrivate::updateRows()
{
    Q_Q(ZWidgetItemDelegate);
    QAbstractItemView *view = itemView();
    if (!view || !model || view->model() != model || view->itemDelegate() != q) {
        // only rows this delegate paints get widgets
        if (view && view->model() != model) {
            setModel(view->model());
        }
        if (!view || view->itemDelegate() != q) {
            return;
        }
    }
    updating = true;
    // The loop below visits indexes the model still has, so widgets of removed rows would stay on
    // screen without this.
    dropInvalidRows();
    const QRect visible = view->viewport()->rect();
    QList<QModelIndex> indexes;
    collect(view->rootIndex(), indexes);
    for (const QModelIndex &index : qAsConst(indexes)) {
        const QRect rect = view->visualRect(index);
        // A linear search, so the cost of a pass grows with the indexes walked times the entries
        // kept.
        auto it = std::find_if(rows.begin(), rows.end(), [&index](const Row &r) { return r.index == index; });
        if (!rect.isValid() || !rect.intersects(visible)) {
            // Hidden and not deleted, so the widgets keep their state until the index scrolls back
            // into sight.
            if (it != rows.end()) {
                hideRow(*it);
            }
            continue;
        }
        if (it == rows.end()) {
            Row row;
            row.index = index;
            const QList<QWidget *> made = q->createItemWidgets(index);
            for (QWidget *w : made) {
                w->setParent(view->viewport());
                // setParent() leaves a widget hidden; the mark makes placeRow() show it once it
                // has a position.
                w->setProperty("_z_hiddenByDelegate", true);
                row.widgets.append(w);
                row.relative.append(QPoint());
            }
            rows.push_back(std::move(row));
            // push_back() may move the vector's storage, so the iterator is taken anew.
            it = rows.end() - 1;
        }
        placeRow(*it, rect);
    }
    updating = false;
}

void ZWidgetItemDelegatePrivate::placeRow(Row &row, const QRect &rect)
{
    Q_Q(ZWidgetItemDelegate);
    QAbstractItemView *view = itemView();
    QList<QWidget *> widgets;
    for (int i = 0; i < row.widgets.size(); ++i) {
        if (QWidget *w = row.widgets.at(i)) {
            // Back to coordinates relative to the row before the subclass sees the widget. One put
            // at (4, 2) in a row at (0, 60) sits at (4, 62) and returns to (4, 2) here; without
            // this, a subclass that sets just the size would see it drift by 60 on each pass.
            w->move(row.relative.at(i));
            widgets.append(w);
        }
    }
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    // initFrom() fills in the viewport's own rectangle, so the row's size must be set after it.
    option.rect = QRect(QPoint(0, 0), rect.size());
    option.font = view->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.decorationSize = view->iconSize();
    q->updateItemWidgets(widgets, option, row.index);
    for (int i = 0; i < row.widgets.size(); ++i) {
        if (QWidget *w = row.widgets.at(i)) {
            row.relative[i] = w->pos();
            w->move(w->pos() + rect.topLeft());
            // show what we hid (or never showed), leave alone what the subclass hid itself
            if (w->property("_z_hiddenByDelegate").toBool()) {
                w->setProperty("_z_hiddenByDelegate", QVariant());
                w->show();
            }
        }
    }
}

void ZWidgetItemDelegatePrivate::hideRow(Row &row)
{
    for (const auto &w : qAsConst(row.widgets)) {
        // isHidden() is also true for what the subclass hid. Such widgets get no mark, so
        // placeRow() leaves them hidden.
        if (w && !w->isHidden()) {
            w->setProperty("_z_hiddenByDelegate", true);
            w->hide();
        }
    }
}

// Empties both lists together, as they are indexed in step. The entry itself stays in rows;
// removing it is up to the caller.
void ZWidgetItemDelegatePrivate::deleteRow(Row &row)
{
    for (const auto &w : qAsConst(row.widgets)) {
        delete w.data();
    }
    row.widgets.clear();
    row.relative.clear();
}
