// Not public API: internal to ZVelm, may change without notice.
#ifndef ZSELECTACTION_P_H
#define ZSELECTACTION_P_H

#include "zselectaction.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>

class ZSelectActionPrivate
{
public:
    explicit ZSelectActionPrivate(ZSelectAction *q);
    void init();
    void rebuild();
    void itemTriggered(QAction *item);

    ZSelectAction *const q_ptr;
    Q_DECLARE_PUBLIC(ZSelectAction)
    QStringList items;
    int current = -1;
    bool checkable = true;
    // an action has no widget parent, so the menu is owned here
    QPointer<QMenu> menu;
    QActionGroup *group = nullptr;
};

#endif
