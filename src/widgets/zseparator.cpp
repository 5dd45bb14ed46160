/*
 * Draws a thin sunken line as a QFrame, whose frame shape is the only record of the orientation.
 */
#include "zseparator.h"

ZSeparator::ZSeparator(QWidget *parent, Qt::WindowFlags flags)
    : ZSeparator(Qt::Horizontal, parent, flags)
{ }

ZSeparator::ZSeparator(Qt::Orientation orientation, QWidget *parent, Qt::WindowFlags flags)
    : QFrame(parent, flags)
{
    setLineWidth(1);
    setMidLineWidth(0);
    setOrientation(orientation);
}

ZSeparator::~ZSeparator() = default;

Qt::Orientation ZSeparator::orientation() const
{
    // Any shape but VLine counts as horizontal.
    return frameShape() == QFrame::VLine ? Qt::Vertical : Qt::Horizontal;
}

void ZSeparator::setOrientation(Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        setFrameStyle(QFrame::VLine | QFrame::Sunken);
        // A sunken line takes twice the line width plus the mid line width: 2 * 1 + 0 = 2.
        setMinimumSize(2, 0);
    } else {
        setFrameStyle(QFrame::HLine | QFrame::Sunken);
        setMinimumSize(0, 2);
    }
    updateGeometry();
}
