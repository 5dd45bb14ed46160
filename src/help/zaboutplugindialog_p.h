// Not public API: internal to ZVelm, may change without notice.
#ifndef ZABOUTPLUGINDIALOG_P_H
#define ZABOUTPLUGINDIALOG_P_H

#include "zaboutplugindialog.h"

#include <zaboutdata.h>
#include <zpluginmetadata.h>

// Keeps a copy of the metadata the dialog is built from, together with the licence found by its
// keyword.
class ZAboutPluginDialogPrivate
{
public:
    ZAboutPluginDialogPrivate(const ZPluginMetaData &pluginMetaData, ZAboutPluginDialog *parent)
        : q(parent)
        , pluginMetaData(pluginMetaData)
        , pluginLicense(ZAboutLicense::byKeyword(pluginMetaData.license()))
    { }

    // Fills q with its widgets and layout, so it runs once per dialog.
    void init(ZAboutPluginDialog::Options options);

    ZAboutPluginDialog *const q;
    const ZPluginMetaData pluginMetaData;
    const ZAboutLicense pluginLicense;
};

#endif
