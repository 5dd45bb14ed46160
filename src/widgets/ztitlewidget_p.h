// Not public API: internal to ZVelm, may change without notice.
#ifndef ZTITLEWIDGET_P_H
#define ZTITLEWIDGET_P_H

#include "ztitlewidget.h"

class QGridLayout;
class QLabel;

class ZTitleWidgetPrivate
{
public:
    explicit ZTitleWidgetPrivate(ZTitleWidget *q)
        : q_ptr(q)
    { }

    void updateIcon();
    void updateTextFont();
    void relayout();

    // Back pointer for Q_Q; the public object owns this one, not the reverse.
    ZTitleWidget *const q_ptr;
    // The layout and labels are null until the ZTitleWidget constructor creates them; the widget
    // then owns them as their parent.
    QGridLayout *layout = nullptr;
    QLabel *textLabel = nullptr;
    QLabel *commentLabel = nullptr;
    QLabel *iconLabel = nullptr;
    QString text;
    QString comment;
    QIcon icon;
    QSize iconSize{32, 32};
    Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    ZTitleWidget::ImageAlignment iconAlignment = ZTitleWidget::ImageLeft;
    Q_DECLARE_PUBLIC(ZTitleWidget)
};

#endif
