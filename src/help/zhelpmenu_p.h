// Not public API: internal to ZVelm, may change without notice.
#ifndef ZHELPMENU_P_H
#define ZHELPMENU_P_H

#include "zhelpmenu.h"

#include <zaboutdata.h>

#include <QPointer>

class QDialog;
class QMenu;

class ZVELM_EXPORT ZHelpMenuPrivate
{
public:
    explicit ZHelpMenuPrivate(ZHelpMenu *q)
        : q_ptr(q)
    { }

    void createActions();
    static ZHelpMenuPrivate *get(ZHelpMenu *menu) { return menu->d_func(); }

    ZHelpMenu *const q_ptr;
    QWidget *mParent = nullptr;
    ZAboutData mAboutData;
    bool mShowWhatsThis = false;
    bool mActionsCreated = false;

    // the menu and dialogs are children of the parent widget, which may delete them first
    QPointer<QMenu> mMenu;
    QPointer<QDialog> mAboutApp;
    QPointer<QDialog> mAboutVesko;
    QPointer<QDialog> mBugReport;
    QPointer<QDialog> mSwitchApplicationLanguage;

    QAction *mHandBookAction = nullptr;
    QAction *mWhatsThisAction = nullptr;
    QAction *mReportBugAction = nullptr;
    QAction *mSwitchApplicationLanguageAction = nullptr;
    QAction *mAboutAppAction = nullptr;
    QAction *mAboutVeskoAction = nullptr;
    QAction *mDonateAction = nullptr;
    Q_DECLARE_PUBLIC(ZHelpMenu)
};

#endif
