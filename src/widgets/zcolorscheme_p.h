// Not public API: internal to ZVelm, may change without notice.
#ifndef ZCOLORSCHEME_P_H
#define ZCOLORSCHEME_P_H

#include "zcolorscheme.h"

#include <QSharedData>

class ZColorSchemePrivate : public QSharedData
{
public:
    ZColorSchemePrivate(const QPalette &palette, QPalette::ColorGroup state, ZColorScheme::ColorSet set);

    ZColorScheme::ColorSet set;
    QPalette::ColorGroup state;
    QColor background;
    QColor alternate;
    QColor text;
    QColor link;
    QColor visited;
    QColor highlight;
};

#endif
