// Not public API: internal to ZVelm, may change without notice.
#ifndef ZEXTENDABLEITEMDELEGATE_P_H
#define ZEXTENDABLEITEMDELEGATE_P_H

#include "zextendableitemdelegate.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>

class ZExtendableItemDelegatePrivate
{
public:
    explicit ZExtendableItemDelegatePrivate(ZExtendableItemDelegate *qq)
        : q_ptr(qq)
    { }

    static QPersistentModelIndex rowKey(const QModelIndex &index);
    int extenderHeight(const QModelIndex &index) const;
    void scheduleLayout();
    void layoutExtenders();
    void removeExtender(const QPersistentModelIndex &key, bool destroy);

    ZExtendableItemDelegate *const q_ptr;
    Q_DECLARE_PUBLIC(ZExtendableItemDelegate)

    QPointer<QAbstractItemView> view;
    // compared only, never dereferenced: its events keep coming while the view is destroyed
    const QObject *viewport = nullptr;
    // keyed by column 0 of the extended row
    QHash<QPersistentModelIndex, QPointer<QWidget>> extenders;
    QPixmap extendPixmap;
    QPixmap contractPixmap;
    bool layoutPending = false;
};

#endif
