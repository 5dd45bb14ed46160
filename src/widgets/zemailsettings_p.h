// Not public API: internal to ZVelm, may change without notice.
#ifndef ZEMAILSETTINGS_P_H
#define ZEMAILSETTINGS_P_H

#include "zemailsettings.h"

#include <zconfig.h>

class ZEMailSettingsPrivate
{
public:
    static QString keyOf(ZEMailSettings::Setting setting);

    ZConfig config{QStringLiteral("zemailsettingsrc"), ZConfig::FullConfig, QStandardPaths::GenericConfigLocation};
};

#endif
