/*
 * Keeps a widget open under a view row by reserving height in the size hint and laying the widget,
 * a child of the viewport, over the reserved strip. Opening and closing change the hash of
 * extenders and emit sizeHintChanged(), so that the view asks for the new height; painting takes
 * the same height off the cell again. Scrolling, model changes, viewport events and the painting
 * of extended rows request a deferred pass, which moves, shows or hides the widgets and drops
 * those whose row is gone.
 */
#include "zextendableitemdelegate.h"
#include "zextendableitemdelegate_p.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>

namespace
{
constexpr int IndicatorMargin = 2;

// Converts device pixels to layout units: a 32x32 pixmap with ratio 2 gives 16x16. A null pixmap
// gives an invalid size, which loses in expandedTo() and counts as empty in extenderRect().
QSize logicalSize(const QPixmap &pixmap)
{
    return pixmap.isNull() ? QSize() : pixmap.size() / pixmap.devicePixelRatio();
}
} // namespace

QPersistentModelIndex ZExtendableItemDelegatePrivate::rowKey(const QModelIndex &index)
{
    if (!index.isValid()) {
        return QPersistentModelIndex();
    }
    // All cells of a row share the column 0 key, so (3, 2) and (3, 0) find the same extender.
    // Being persistent, the key follows its row when others are inserted above it.
    return QPersistentModelIndex(index.sibling(index.row(), 0));
}

int ZExtendableItemDelegatePrivate::extenderHeight(const QModelIndex &index) const
{
    const QWidget *w = extenders.value(rowKey(index));
    return w ? w->sizeHint().height() : 0;
}

void ZExtendableItemDelegatePrivate::scheduleLayout()
{
    Q_Q(ZExtendableItemDelegate);
    // The flag folds all requests made before the timer fires into one pass.
    if (layoutPending || extenders.isEmpty()) {
        return;
    }
    layoutPending = true;
    // With q as context object, a pending call is dropped if the delegate is destroyed first.
    QTimer::singleShot(0, q, [this] {
        // Cleared before the pass, so that a request raised during it can queue another one.
        layoutPending = false;
        layoutExtenders();
    });
}

void ZExtendableItemDelegatePrivate::layoutExtenders()
{
    if (!view) {
        return;
    }
    // Removal changes the hash, so keys whose row has vanished are collected here and handled
    // after the iteration.
    QList<QPersistentModelIndex> gone;
    for (auto it = extenders.cbegin(); it != extenders.cend(); ++it) {
        QWidget *w = it.value();
        if (!it.key().isValid()) {
            gone.append(it.key());
            continue;
        }
        if (!w) {
            continue;
        }
        const QRect row = view->visualRect(it.key());
        if (!row.isValid()) {
            w->hide(); // the row is hidden, collapsed away or filtered out
            continue;
        }
        const int height = w->sizeHint().height();
        // The extender fills the foot of the row and spans the viewport's width whatever the
        // column. A row with top 100 and height 80 has its bottom at 179, so an extender 50 high
        // starts at 130 and ends at 179.
        const QRect geometry(0, row.bottom() + 1 - height, view->viewport()->width(), height);
        if (w->geometry() != geometry) {
            w->setGeometry(geometry);
        }
        if (!w->isVisible()) {
            w->show();
        }
    }
    for (const QPersistentModelIndex &key : qAsConst(gone)) {
        removeExtender(key, true);
    }
}

void ZExtendableItemDelegatePrivate::removeExtender(const QPersistentModelIndex &key, bool destroy)
{
    Q_Q(ZExtendableItemDelegate);
    // The entry is taken out before any signal goes out, so slots that ask isExtended() or
    // sizeHint() already see the row closed.
    const QPointer<QWidget> w = extenders.take(key);
    if (w) {
        // Deletion comes later, and by then a replacement may sit under the same key; the handler
        // connected in extendItem() would remove that new entry.
        QObject::disconnect(w, &QObject::destroyed, q, nullptr);
        Q_EMIT q->extenderDestroyed(w, key);
        if (destroy) {
            w->hide();
            // deferred: the extender may be the sender of the call that contracts it
            w->deleteLater();
        }
    }
    if (key.isValid()) {
        Q_EMIT q->sizeHintChanged(key);
    }
}

ZExtendableItemDelegate::ZExtendableItemDelegate(QAbstractItemView *parent)
    : QStyledItemDelegate(parent)
    , d_ptr(new ZExtendableItemDelegatePrivate(this))
{
    Q_D(ZExtendableItemDelegate);
    d->view = parent;
    if (parent) {
        d->viewport = parent->viewport();
        parent->viewport()->installEventFilter(this);
        connect(parent->verticalScrollBar(), &QScrollBar::valueChanged, this, [d] { d->scheduleLayout(); });
        connect(parent->horizontalScrollBar(), &QScrollBar::valueChanged, this, [d] { d->scheduleLayout(); });
        if (QAbstractItemModel *model = parent->model()) {
            // rows that go away take their extenders with them
            connect(model, &QAbstractItemModel::rowsRemoved, this, [d] { d->scheduleLayout(); });
            connect(model, &QAbstractItemModel::modelReset, this, [d] { d->scheduleLayout(); });
            connect(model, &QAbstractItemModel::layoutChanged, this, [d] { d->scheduleLayout(); });
        }
    }
}

ZExtendableItemDelegate::~ZExtendableItemDelegate() = default;

void ZExtendableItemDelegate::extendItem(QWidget *extender, const QModelIndex &index)
{
    Q_D(ZExtendableItemDelegate);
    if (!extender || !index.isValid() || !d->view) {
        return;
    }
    const QPersistentModelIndex key = d->rowKey(index);
    // Without this return, extending a row with the widget it already shows would send that same
    // widget to deletion below.
    if (d->extenders.value(key) == extender) {
        return;
    }
    if (d->extenders.contains(key)) {
        d->removeExtender(key, true);
    }
    extender->setParent(d->view->viewport());
    extender->setAutoFillBackground(true);
    d->extenders.insert(key, extender);
    // Handles an extender deleted from outside removeExtender(): the entry goes and the row
    // shrinks back.
    connect(extender, &QObject::destroyed, this, [this, d, key] {
        d->extenders.remove(key);
        if (key.isValid()) {
            Q_EMIT sizeHintChanged(key);
        }
    });
    // Must follow the insertion, because sizeHint() takes the extra height from the hash.
    Q_EMIT sizeHintChanged(key);
    Q_EMIT extenderCreated(extender, key);
    d->layoutExtenders();
    d->scheduleLayout(); // once more after the view has laid out the taller row
}

void ZExtendableItemDelegate::contractItem(const QModelIndex &index)
{
    Q_D(ZExtendableItemDelegate);
    const QPersistentModelIndex key = d->rowKey(index);
    if (d->extenders.contains(key)) {
        d->removeExtender(key, true);
    }
}

void ZExtendableItemDelegate::contractAll()
{
    Q_D(ZExtendableItemDelegate);
    // Works on a copy of the keys, since each removal alters the hash.
    const auto keys = d->extenders.keys();
    for (const QPersistentModelIndex &key : keys) {
        d->removeExtender(key, true);
    }
}

bool ZExtendableItemDelegate::isExtended(const QModelIndex &index) const
{
    return index.isValid() && d_ptr->extenders.value(d_ptr->rowKey(index));
}

QWidget *ZExtendableItemDelegate::extender(const QModelIndex &index) const
{
    return d_ptr->extenders.value(d_ptr->rowKey(index));
}

void ZExtendableItemDelegate::setExtendPixmap(const QPixmap &pixmap)
{
    d_ptr->extendPixmap = pixmap;
}

void ZExtendableItemDelegate::setContractPixmap(const QPixmap &pixmap)
{
    d_ptr->contractPixmap = pixmap;
}

QPixmap ZExtendableItemDelegate::extendPixmap() const
{
    return d_ptr->extendPixmap;
}

QPixmap ZExtendableItemDelegate::contractPixmap() const
{
    return d_ptr->contractPixmap;
}

QSize ZExtendableItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_D(const ZExtendableItemDelegate);
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(ShowExtensionIndicatorRole).toBool()) {
        // Taking the larger of both pixmaps keeps the cell's width the same whether the row is
        // open or closed. Pixmaps of 16x16 add 16 + 2 * 2 = 20.
        const QSize indicator = logicalSize(d->extendPixmap).expandedTo(logicalSize(d->contractPixmap));
        size.rwidth() += indicator.width() + 2 * IndicatorMargin;
        size.setHeight(qMax(size.height(), indicator.height()));
    }
    // Added after the maximum above, so the extender gets its own strip: a cell 22 high with an
    // extender of 50 becomes 72.
    size.rheight() += d->extenderHeight(index);
    return size;
}

QRect ZExtendableItemDelegate::extenderRect(
    QWidget *extender, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(extender)
    const QPixmap &pixmap = isExtended(index) ? d_ptr->contractPixmap : d_ptr->extendPixmap;
    const QSize size = logicalSize(pixmap);
    if (size.isEmpty()) {
        return QRect();
    }
    // Expects the full cell rectangle and centres the indicator in the part above the extender.
    // With top 100, height 72 and an extender of 50, 22 remain, so a pixmap 16 high lands at y
    // 103.
    const int itemHeight = option.rect.height() - d_ptr->extenderHeight(index);
    const int y = option.rect.top() + (itemHeight - size.height()) / 2;
    // QRect::right() is the last column inside, hence the + 1: with right 199 and width 16, x is
    // 182 and columns 198 and 199 stay free as margin.
    const int x = option.direction == Qt::RightToLeft ? option.rect.right() - IndicatorMargin - size.width() + 1
                                                      : option.rect.left() + IndicatorMargin;
    return QRect(QPoint(x, y), size);
}

void ZExtendableItemDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_D(const ZExtendableItemDelegate);
    QStyleOptionViewItem itemOption(option);
    // The base class gets only the upper part, otherwise it would lay out the text across the
    // extender's strip too.
    itemOption.rect.setHeight(option.rect.height() - d->extenderHeight(index));

    const bool indicator = index.data(ShowExtensionIndicatorRole).toBool();
    QRect indicatorRect;
    if (indicator) {
        // Passes the original option, as extenderRect() subtracts the extender's height itself;
        // itemOption would lose it twice.
        indicatorRect = extenderRect(nullptr, option, index);
        if (indicatorRect.isValid()) {
            // the text moves aside to make room for the indicator
            const int shift = indicatorRect.width() + 2 * IndicatorMargin;
            if (option.direction == Qt::RightToLeft) {
                itemOption.rect.setRight(itemOption.rect.right() - shift);
            } else {
                itemOption.rect.setLeft(itemOption.rect.left() + shift);
            }
        }
    }
    QStyledItemDelegate::paint(painter, itemOption, index);
    if (indicatorRect.isValid()) {
        painter->drawPixmap(indicatorRect.topLeft(), isExtended(index) ? d->contractPixmap : d->extendPixmap);
    }
    // A repaint may mean that the row has moved. The pass is only scheduled, so no widget is moved
    // in the middle of painting.
    if (isExtended(index)) {
        const_cast<ZExtendableItemDelegatePrivate *>(d)->scheduleLayout();
    }
}

bool ZExtendableItemDelegate::eventFilter(QObject *watched, QEvent *event)
{
    Q_D(ZExtendableItemDelegate);
    if (watched == d->viewport) {
        switch (event->type()) {
        // A new viewport width has to reach the extenders, which are as wide as the viewport.
        case QEvent::Resize:
        case QEvent::LayoutRequest:
        case QEvent::Show:
            d->scheduleLayout();
            break;
        default:
            break;
        }
        return false; // the viewport is no editor: keep the base's editor handling away from it
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}
