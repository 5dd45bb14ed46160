#ifndef ZSELECTACTION_H
#define ZSELECTACTION_H

#include <zvelm_export.h>

#include <QAction>
#include <QStringList>

#include <memory>

class ZSelectActionPrivate;

/**
 * @class ZSelectAction zselectaction.h <zselectaction.h>
 *
 * An action with a submenu of text items, one of which can be the current item.
 *
 * Plugged into a menu it shows as a submenu entry; on a toolbar as a button with a
 * drop-down menu. Choosing an item makes it current and emits indexTriggered() and
 * textTriggered().
 */
class ZVELM_EXPORT ZSelectAction : public QAction
{
    Q_OBJECT
    Q_PROPERTY(QStringList items READ items WRITE setItems NOTIFY itemsChanged)
    Q_PROPERTY(int currentItem READ currentItem WRITE setCurrentItem NOTIFY currentItemChanged)
    Q_PROPERTY(bool checkableItems READ hasCheckableItems WRITE setCheckableItems)

public:
    /// An action with a submenu of items, one of which is current.
    explicit ZSelectAction(QObject *parent = nullptr);
    /// A select action with the text @p text.
    ZSelectAction(const QString &text, QObject *parent);
    /// A select action with icon and text.
    ZSelectAction(const QIcon &icon, const QString &text, QObject *parent);
    ~ZSelectAction() override;

    /// Replaces all items; the current item is cleared. Nothing happens for the same list.
    void setItems(const QStringList &items);
    /// The items' texts.
    QStringList items() const;

    /// The item actions in the submenu, in item order.
    QList<QAction *> itemActions() const;
    /// The item action at @p index, or null when out of range.
    QAction *itemAction(int index) const;

    /// Index of the current item, -1 when there is none.
    int currentItem() const;
    /// Text of the current item without accelerator marker, empty when there is none.
    QString currentText() const;
    /// Makes @p index current; -1 (or any index out of range) clears the current item.
    void setCurrentItem(int index);

    /// Whether items show a check mark for the current item (default true).
    bool hasCheckableItems() const;
    /// Sets whether items show a check mark for the current item.
    void setCheckableItems(bool checkable);

    /// Removes all items.
    void clear();

Q_SIGNALS:
    /// The user (or trigger() on an item action) chose the item at @p index.
    void indexTriggered(int index);
    /// The user chose an item; @p text is its text without accelerator marker.
    void textTriggered(const QString &text);
    /// Emitted when the items changed.
    void itemsChanged();
    /// Emitted when the current item changed to @p index.
    void currentItemChanged(int index);

private:
    Q_DECLARE_PRIVATE(ZSelectAction)
    std::unique_ptr<ZSelectActionPrivate> const d_ptr;
};

#endif
