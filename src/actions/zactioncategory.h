#ifndef ZACTIONCATEGORY_H
#define ZACTIONCATEGORY_H

#include <zvelm_export.h>

#include <zactioncollection.h>

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class ZActionCategoryPrivate;

/**
 * A named group of one collection's actions, for showing them together (for example in
 * the shortcuts editor).
 *
 * The category is a child of its collection. Actions added through it are registered in the
 * collection as usual and remembered by the category; an action that leaves the collection
 * leaves every category of it.
 */
class ZVELM_EXPORT ZActionCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    /// A category titled @p text (shown in the shortcut dialog) inside the collection @p parent.
    explicit ZActionCategory(const QString &text, ZActionCollection *parent = nullptr);
    ~ZActionCategory() override;

    /// The parent collection, or null when the parent is no collection.
    ZActionCollection *collection() const;

    /// The category's title.
    QString text() const;
    /// Sets the category's title.
    void setText(const QString &text);

    /// The category's actions in the order they were added.
    const QList<QAction *> actions() const;

    /// Registers @p action in the collection under @p name and adds it to the category.
    /// Without a collection the action is returned unregistered.
    QAction *addAction(const QString &name, QAction *action);
    /// Creates a standard action in the collection and adds it; null without a collection.
    QAction *addAction(
        ZStandardAction::StandardAction actionType, const QObject *receiver = nullptr, const char *member = nullptr);
    /// As above, registered under @p name instead of the standard name.
    QAction *addAction(ZStandardAction::StandardAction actionType, const QString &name,
        const QObject *receiver = nullptr, const char *member = nullptr);
    /// Creates a plain action in the collection and adds it; null without a collection.
    QAction *addAction(const QString &name, const QObject *receiver = nullptr, const char *member = nullptr);

private:
    // drops the action from every category of the collection when it leaves the collection
    static void dropFromCategories(ZActionCollection *collection, QAction *action);
    void addAction(QAction *action);
    void unlistAction(QAction *action);

    Q_DECLARE_PRIVATE(ZActionCategory)
    std::unique_ptr<ZActionCategoryPrivate> const d_ptr;
};

#endif
