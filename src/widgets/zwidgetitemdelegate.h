#ifndef ZWIDGETITEMDELEGATE_H
#define ZWIDGETITEMDELEGATE_H

#include <zvelm_export.h>

#include <QAbstractItemDelegate>
#include <QList>
#include <QPersistentModelIndex>

#include <memory>

class QAbstractItemView;
class QStyleOptionViewItem;
class ZWidgetItemDelegatePrivate;

/**
 * An item delegate that places real widgets (labels, buttons, toolbars) over
 * the rows of an item view.
 *
 * Subclasses make the widgets of a row in createItemWidgets() and place and fill
 * them in updateItemWidgets(); the delegate keeps them over their row while the
 * view scrolls, resizes or its model changes, hides the widgets of rows that are
 * out of sight and deletes those of removed rows. Install the delegate on the
 * view given to the constructor.
 */
class ZVELM_EXPORT ZWidgetItemDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    /// A delegate that shows widgets in the rows of @p itemView.
    explicit ZWidgetItemDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);
    /** Deletes the widgets made for the rows. */
    ~ZWidgetItemDelegate() override;

    /// The view the delegate serves.
    QAbstractItemView *itemView() const;

    /** The index whose widgets hold the keyboard focus, or an invalid index. */
    QPersistentModelIndex focusedIndex() const;

    /** The widgets made for @p index (empty while the row was never shown). */
    QList<QWidget *> itemWidgets(const QModelIndex &index) const;

protected:
    /**
     * Makes the widgets of one row. They are reparented to the view's viewport;
     * do not keep them beyond the row's life.
     */
    virtual QList<QWidget *> createItemWidgets(const QModelIndex &index) const = 0;

    /**
     * Places and fills the widgets of @p index. Geometries are relative to the
     * row's top left corner; @p option.rect holds the row's size at the origin.
     */
    virtual void updateItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
        const QPersistentModelIndex &index) const = 0;

    /// Keeps the row widgets placed and their events routed.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<ZWidgetItemDelegatePrivate> const d_ptr;
    Q_DECLARE_PRIVATE(ZWidgetItemDelegate)
    friend class ZWidgetItemDelegatePrivate;
};

#endif
