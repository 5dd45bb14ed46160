// Not public API: internal to ZVelm, may change without notice.
#ifndef ZACTIONMENU_P_H
#define ZACTIONMENU_P_H

#include <QPointer>
#include <QToolButton>

class QMenu;

class ZActionMenuPrivate
{
public:
    // the menu has no widget parent (an action cannot be one); it is deleted with the action
    QPointer<QMenu> menu;
    QToolButton::ToolButtonPopupMode popupMode = QToolButton::InstantPopup;
};

#endif
