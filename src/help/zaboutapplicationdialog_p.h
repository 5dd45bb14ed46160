// Not public API: internal to ZVelm, may change without notice.
#ifndef ZABOUTAPPLICATIONDIALOG_P_H
#define ZABOUTAPPLICATIONDIALOG_P_H

#include "zaboutapplicationdialog.h"

#include <zaboutdata.h>

class ZAboutApplicationDialogPrivate
{
public:
    ZAboutApplicationDialogPrivate(const ZAboutData &aboutData, ZAboutApplicationDialog *parent)
        : q(parent)
        , aboutData(aboutData)
    { }

    void init(ZAboutApplicationDialog::Options opt);

    ZAboutApplicationDialog *const q;
    ZAboutData aboutData;
};

#endif
