// Not public API: the private record of ZToggleToolBarAction.
#ifndef ZTOGGLETOOLBARACTION_P_H
#define ZTOGGLETOOLBARACTION_P_H

#include "ztoolbar.h"

#include <QPointer>

class ZToggleToolBarActionPrivate
{
public:
    // a QObject guard: the toolbar is still sending events while it is destroyed,
    // when it must no longer be treated as a ZToolBar
    QPointer<QObject> toolBarObject;

    ZToolBar *toolBar() const { return qobject_cast<ZToolBar *>(toolBarObject.data()); }
    // set while the action changes the toolbar or itself, so the two
    // directions of synchronisation do not call each other
    bool beingToggled = false;
};

#endif
