// Not public API: internal to ZVelm, may change without notice.
#ifndef ZTOOLTIPHELPER_P_H
#define ZTOOLTIPHELPER_P_H

#include "ztooltiphelper.h"

#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>

class QAction;
class QHelpEvent;
class QMenu;
class QWidget;

// Without Q_OBJECT this class has no signals, slots or meta-object of its own, so connections from
// toolTipTimeout need a functor or a member function pointer.
class ZToolTipHelperPrivate : public QObject
{
public:
    explicit ZToolTipHelperPrivate(ZToolTipHelper *q);

    bool eventFilter(QObject *watched, QEvent *event) override;

    void handleHideEvent(QObject *watched, QEvent *event);
    bool handleKeyPressEvent(QEvent *event);
    bool handleToolTipEvent(QObject *watched, QHelpEvent *event);
    bool handleMenuToolTipEvent(QMenu *menu, QHelpEvent *event);
    void showExpandableToolTip(const QPoint &globalPos, const QString &toolTip, const QRect &rect = QRect());
    void postToolTipEventIfCursorDidntMove() const;

    /// Whether two texts differ only in accelerator markers and dots.
    static bool isSameText(const QString &a, const QString &b);

    // A plain back-pointer: the public object holds this one in a unique_ptr, so nothing may be
    // deleted through it.
    ZToolTipHelper *const q_ptr;
    Q_DECLARE_PUBLIC(ZToolTipHelper)

    QPointer<QWidget> widget;
    // Guarded: turns null by itself when the action is destroyed, so test it before each use.
    QPointer<QAction> action;
    QPoint lastExpandableToolTipGlobalPos;
    bool lastToolTipWasExpandable = false;
    QPoint cursorGlobalPosWhenLastMenuHid;
    QTimer toolTipTimeout;
};

#endif
