// Not public API: the private record of ZToggleToolBarAction.
#ifndef ZTOGGLETOOLBARACTION_P_H
#define ZTOGGLETOOLBARACTION_P_H

#include "ztoolbar.h"

#include <QPointer>

class ZToggleToolBarActionPrivate
{
public:
    QPointer<ZToolBar> toolBar;
    // set while the action changes the toolbar or itself, so the two
    // directions of synchronisation do not call each other
    bool beingToggled = false;
};

#endif
