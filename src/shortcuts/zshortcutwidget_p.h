// Not public API: internal to ZVelm, may change without notice.
#ifndef ZSHORTCUTWIDGET_P_H
#define ZSHORTCUTWIDGET_P_H

#include "zshortcutwidget.h"

class QHBoxLayout;
class QLabel;
class ZKeySequenceWidget;

// Lives exactly as long as the widget, which owns it through a const unique_ptr.
class ZShortcutWidgetPrivate
{
public:
    explicit ZShortcutWidgetPrivate(ZShortcutWidget *qq)
        : q_ptr(qq)
    { }

    void setupUi();
    void priKeySequenceChanged(const QKeySequence &seq);
    void altKeySequenceChanged(const QKeySequence &seq);

    // Q_Q() reaches the widget through a member of exactly this name. It is a plain back pointer
    // and must not be deleted here.
    ZShortcutWidget *const q_ptr;
    Q_DECLARE_PUBLIC(ZShortcutWidget)

    QHBoxLayout *hboxLayout = nullptr;
    QLabel *priLabel = nullptr;
    ZKeySequenceWidget *priEditor = nullptr;
    QLabel *altLabel = nullptr;
    ZKeySequenceWidget *altEditor = nullptr;

    QList<QKeySequence> cut;
    bool holdChangedSignal = false;
};

#endif
