/*
 * Groups actions of a collection under a display text. The addAction() overloads that take a name
 * or standard type let the parent collection create or register the action, then list the result
 * here. The list holds plain pointers, so a hook installed in the collection's private class lets
 * actions be dropped from the categories again.
 */
#include "zactioncategory.h"

#include "zactioncollection_p.h"

#include <QAction>

class ZActionCategoryPrivate
{
public:
    QString text;
    QList<QAction *> actions;
};

// Searches all categories below the collection, since an action may be listed in several.
void ZActionCategory::dropFromCategories(ZActionCollection *collection, QAction *action)
{
    const QList<ZActionCategory *> categories = collection->findChildren<ZActionCategory *>();
    for (ZActionCategory *category : categories) {
        category->unlistAction(action);
    }
}

ZActionCategory::ZActionCategory(const QString &text, ZActionCollection *parent)
    : QObject(parent)
    , d_ptr(new ZActionCategoryPrivate)
{
    d_ptr->text = text;
    // The hook is one static function, so each further category just stores the same pointer
    // again.
    ZActionCollectionPrivate::categoryRemovalHook = &dropFromCategories;
}

ZActionCategory::~ZActionCategory() = default;

ZActionCollection *ZActionCategory::collection() const
{
    // Null without a parent or when the parent is not a collection; the overloads that need a
    // collection check for this.
    return qobject_cast<ZActionCollection *>(parent());
}

QString ZActionCategory::text() const
{
    return d_ptr->text;
}

void ZActionCategory::setText(const QString &text)
{
    d_ptr->text = text;
}

const QList<QAction *> ZActionCategory::actions() const
{
    return d_ptr->actions;
}

QAction *ZActionCategory::addAction(const QString &name, QAction *action)
{
    ZActionCollection *c = collection();
    if (!c) {
        // Without a collection the action is handed back neither registered nor listed.
        return action;
    }
    // Lists what the collection returns, which is not assumed to be the pointer passed in.
    QAction *added = c->addAction(name, action);
    addAction(added);
    return added;
}

QAction *ZActionCategory::addAction(
    ZStandardAction::StandardAction actionType, const QObject *receiver, const char *member)
{
    ZActionCollection *c = collection();
    if (!c) {
        return nullptr;
    }
    QAction *action = c->addAction(actionType, receiver, member);
    addAction(action);
    return action;
}

QAction *ZActionCategory::addAction(
    ZStandardAction::StandardAction actionType, const QString &name, const QObject *receiver, const char *member)
{
    ZActionCollection *c = collection();
    if (!c) {
        return nullptr;
    }
    QAction *action = c->addAction(actionType, name, receiver, member);
    addAction(action);
    return action;
}

QAction *ZActionCategory::addAction(const QString &name, const QObject *receiver, const char *member)
{
    ZActionCollection *c = collection();
    if (!c) {
        return nullptr;
    }
    QAction *action = c->addAction(name, receiver, member);
    addAction(action);
    return action;
}

void ZActionCategory::addAction(QAction *action)
{
    // Ignores null and duplicates, so callers can pass on a result unchecked and an action appears
    // once.
    if (action && !d_ptr->actions.contains(action)) {
        d_ptr->actions.append(action);
    }
}

void ZActionCategory::unlistAction(QAction *action)
{
    d_ptr->actions.removeAll(action);
}
