/*
 * Implements an action that carries a submenu of text items and tracks which one is current. The
 * constructors call init() for the menu and an exclusive group, and setItems() has rebuild() make
 * one action per text. A chosen item travels through the group's triggered signal to
 * itemTriggered(), which updates the current index and emits the signals. The text list and the
 * group's actions must stay in step, because a position in one is used as index into the other.
 */
#include "zselectaction.h"
#include "zselectaction_p.h"

ZSelectActionPrivate::ZSelectActionPrivate(ZSelectAction *q)
    : q_ptr(q)
{ }

void ZSelectActionPrivate::init()
{
    Q_Q(ZSelectAction);
    menu = new QMenu();
    group = new QActionGroup(q);
    group->setExclusive(true);
    q->setMenu(menu);
    // Connected once on the group, so rebuild() need not connect the items it creates.
    QObject::connect(group, &QActionGroup::triggered, q, [this](QAction *a) { itemTriggered(a); });
}

void ZSelectActionPrivate::rebuild()
{
    const QList<QAction *> old = group->actions();
    for (QAction *a : old) {
        // Taken out at once although deletion is deferred, or the old items would shift the
        // indexes of the new ones.
        group->removeAction(a);
        menu->removeAction(a);
        // the old item may be the one whose trigger is being delivered
        a->deleteLater();
    }
    for (int i = 0; i < items.size(); ++i) {
        // With the group as parent, the action also joins that group.
        auto *a = new QAction(items.at(i), group);
        a->setCheckable(checkable);
        a->setData(i);
        menu->addAction(a);
    }
}

void ZSelectActionPrivate::itemTriggered(QAction *item)
{
    Q_Q(ZSelectAction);
    const int index = group->actions().indexOf(item);
    if (index < 0) {
        return;
    }
    // Does nothing when the current item is chosen again, yet both signals below are still sent.
    q->setCurrentItem(index);
    // the receiver may rebuild the items, so take the text first
    const QString text = q->currentText();
    Q_EMIT q->indexTriggered(index);
    Q_EMIT q->textTriggered(text);
}

ZSelectAction::ZSelectAction(QObject *parent)
    : QAction(parent)
    , d_ptr(new ZSelectActionPrivate(this))
{
    d_ptr->init();
}

ZSelectAction::ZSelectAction(const QString &text, QObject *parent)
    : QAction(text, parent)
    , d_ptr(new ZSelectActionPrivate(this))
{
    d_ptr->init();
}

ZSelectAction::ZSelectAction(const QIcon &icon, const QString &text, QObject *parent)
    : QAction(icon, text, parent)
    , d_ptr(new ZSelectActionPrivate(this))
{
    d_ptr->init();
}

ZSelectAction::~ZSelectAction()
{
    Q_D(ZSelectAction);
    // The QPointer is null if the menu is already gone.
    delete d->menu.data();
}

void ZSelectAction::setItems(const QStringList &items)
{
    Q_D(ZSelectAction);
    if (d->items == items) {
        return;
    }
    d->items = items;
    const bool hadCurrent = d->current >= 0;
    // Reset before the signals, so that receivers don't see an index into the old list.
    d->current = -1;
    d->rebuild();
    Q_EMIT itemsChanged();
    if (hadCurrent) {
        Q_EMIT currentItemChanged(-1);
    }
}

QStringList ZSelectAction::items() const
{
    Q_D(const ZSelectAction);
    return d->items;
}

QList<QAction *> ZSelectAction::itemActions() const
{
    Q_D(const ZSelectAction);
    return d->group->actions();
}

QAction *ZSelectAction::itemAction(int index) const
{
    Q_D(const ZSelectAction);
    const QList<QAction *> actions = d->group->actions();
    return index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
}

int ZSelectAction::currentItem() const
{
    Q_D(const ZSelectAction);
    return d->current;
}

QString ZSelectAction::currentText() const
{
    Q_D(const ZSelectAction);
    if (d->current < 0) {
        return QString();
    }
    QString text = d->items.at(d->current);
    // drop the accelerator marker but keep escaped ampersands
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            // The loop then skips the character that moved up, so "A && &B" becomes "A & B".
            text.remove(i, 1);
        }
    }
    return text;
}

void ZSelectAction::setCurrentItem(int index)
{
    Q_D(ZSelectAction);
    if (index < 0 || index >= d->items.size()) {
        // Normalised before the comparison, so clearing twice emits nothing.
        index = -1;
    }
    if (index == d->current) {
        return;
    }
    d->current = index;
    const QList<QAction *> actions = d->group->actions();
    if (index >= 0) {
        if (d->checkable) {
            actions.at(index)->setChecked(true);
        }
    } else if (QAction *checked = d->group->checkedAction()) {
        // an exclusive group refuses to uncheck its last action
        d->group->setExclusive(false);
        checked->setChecked(false);
        d->group->setExclusive(true);
    }
    Q_EMIT currentItemChanged(index);
}

bool ZSelectAction::hasCheckableItems() const
{
    Q_D(const ZSelectAction);
    return d->checkable;
}

void ZSelectAction::setCheckableItems(bool checkable)
{
    Q_D(ZSelectAction);
    if (d->checkable == checkable) {
        return;
    }
    d->checkable = checkable;
    const QList<QAction *> actions = d->group->actions();
    for (int i = 0; i < actions.size(); ++i) {
        actions.at(i)->setCheckable(checkable);
        // The current index survives the switch, so turning check marks on again marks the same
        // item.
        actions.at(i)->setChecked(checkable && i == d->current);
    }
}

void ZSelectAction::clear()
{
    setItems(QStringList());
}
