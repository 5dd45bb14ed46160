#ifndef ZEXTENDABLEITEMDELEGATE_H
#define ZEXTENDABLEITEMDELEGATE_H

#include <zvelm_export.h>

#include <QPixmap>
#include <QStyledItemDelegate>

#include <memory>

class QAbstractItemView;
class ZExtendableItemDelegatePrivate;

/**
 * An item delegate that can show a widget (the extender) below a row of its view.
 *
 * Cells whose ShowExtensionIndicatorRole data is true show an indicator: the extend pixmap
 * while their row is closed, the contract pixmap while it is extended. At most one extender
 * per row; the delegate owns extenders and deletes them when their row is contracted.
 */
class ZVELM_EXPORT ZExtendableItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    /// Model roles the delegate reads.
    enum ExtenderRole {
        ShowExtensionIndicatorRole = Qt::UserRole + 200, ///< bool: whether the row shows the extend indicator
    };
    Q_ENUM(ExtenderRole)

    /// A delegate for the view @p parent, which it watches for resizes and scrolling.
    explicit ZExtendableItemDelegate(QAbstractItemView *parent);
    ~ZExtendableItemDelegate() override;

    /// Shows @p extender below the row of @p index and takes ownership of it. An extender
    /// already open on that row is replaced.
    void extendItem(QWidget *extender, const QModelIndex &index);
    /// Removes and deletes the extender of the row of @p index, if any.
    void contractItem(const QModelIndex &index);
    /// Removes and deletes every extender.
    void contractAll();
    /// Whether the row of @p index has an extender.
    bool isExtended(const QModelIndex &index) const;
    /// The extender of the row of @p index, or null.
    QWidget *extender(const QModelIndex &index) const;

    /// Sets the indicator of a row that can be extended.
    void setExtendPixmap(const QPixmap &pixmap);
    /// Sets the indicator of an extended row.
    void setContractPixmap(const QPixmap &pixmap);
    /// The indicator of a row that can be extended.
    QPixmap extendPixmap() const;
    /// The indicator of an extended row.
    QPixmap contractPixmap() const;

    /// The row's size, taller by the extender's height when extended.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    /// Paints the cell with its indicator and places the extender.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

Q_SIGNALS:
    /// Emitted after @p extender was shown below the row of @p index.
    void extenderCreated(QWidget *extender, const QModelIndex &index);
    /// Emitted when @p extender of the row of @p index is destroyed.
    void extenderDestroyed(QWidget *extender, const QModelIndex &index);

protected:
    /// Rectangle of the indicator inside a cell.
    QRect extenderRect(QWidget *extender, const QStyleOptionViewItem &option, const QModelIndex &index) const;
    /// Keeps extenders placed when the view changes.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Q_DECLARE_PRIVATE(ZExtendableItemDelegate)
    std::unique_ptr<ZExtendableItemDelegatePrivate> const d_ptr;
};

#endif
