// Not public API: internal to ZVelm, may change without notice.
#ifndef ZWIDGETITEMDELEGATE_P_H
#define ZWIDGETITEMDELEGATE_P_H

#include "zwidgetitemdelegate.h"

#include <QAbstractItemView>
#include <QHash>
#include <QPointer>
#include <QWidget>

#include <vector>

class QAbstractItemModel;

class ZWidgetItemDelegatePrivate
{
public:
    explicit ZWidgetItemDelegatePrivate(ZWidgetItemDelegate *q)
        : q_ptr(q)
    { }

    struct Row
    {
        QPersistentModelIndex index;
        QList<QPointer<QWidget>> widgets;
        // where updateItemWidgets() put each widget, before moving it over the row
        QList<QPoint> relative;
    };

    void setModel(QAbstractItemModel *model);
    void scheduleUpdate();
    void updateRows();
    void dropInvalidRows();
    void collect(const QModelIndex &parent, QList<QModelIndex> &out) const;
    void placeRow(Row &row, const QRect &rect);
    void hideRow(Row &row);
    void deleteRow(Row &row);

    ZWidgetItemDelegate *const q_ptr;
    // checked with qobject_cast: the view's events still arrive while it is being destroyed
    QAbstractItemView *itemView() const;
    QPointer<QObject> viewObject;
    QPointer<QAbstractItemModel> model;
    std::vector<Row> rows;
    bool updatePending = false;
    bool updating = false;
    Q_DECLARE_PUBLIC(ZWidgetItemDelegate)
};

#endif
