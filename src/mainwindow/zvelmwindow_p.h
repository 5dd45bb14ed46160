// Not public API: the private record of ZVelmWindow.
#ifndef ZVELMWINDOW_P_H
#define ZVELMWINDOW_P_H

#include "zmainwindow_p.h"
#include "zvelmwindow.h"

#include <QDialog>
#include <QPointer>
#include <QSize>

class QAction;

namespace VeskoPrivate
{
class ToolBarHandler;
}

class ZVelmWindowPrivate : public ZMainWindowPrivate
{
public:
    // Runs the command bar over the actions of every client of the factory.
    void openCommandBar();

    ZVelmFactory *factory = nullptr;
    bool helpMenuEnabled = true;
    bool commandBarEnabled = true;
    QSize defaultSize = QSize(-1, -1);
    VeskoPrivate::ToolBarHandler *toolBarHandler = nullptr;
    QAction *showStatusBarAction = nullptr;
    QPointer<QDialog> toolBarEditor;
    QAction *commandBarAction = nullptr;

    Q_DECLARE_PUBLIC(ZVelmWindow)
};

#endif
