/*
 * Maps each setting to a key string and reads or writes that key in one group of the config object
 * held by the private class. Reading and writing share the mapping, so a value without a key reads
 * as empty and is never written.
 */
#include "zemailsettings.h"
#include "zemailsettings_p.h"

#include <zconfiggroup.h>

QString ZEMailSettingsPrivate::keyOf(ZEMailSettings::Setting setting)
{
    switch (setting) {
    case ZEMailSettings::ClientProgram:
        return QStringLiteral("ClientProgram");
    case ZEMailSettings::ClientTerminal:
        return QStringLiteral("ClientTerminal");
    case ZEMailSettings::RealName:
        // Here and for ReplyToAddress the stored key differs from the enumerator's name; changing
        // a string would cut off values already saved under it.
        return QStringLiteral("FullName");
    case ZEMailSettings::EmailAddress:
        return QStringLiteral("EmailAddress");
    case ZEMailSettings::ReplyToAddress:
        return QStringLiteral("ReplyAddress");
    case ZEMailSettings::Organization:
        return QStringLiteral("Organization");
    }
    return QString();
}

ZEMailSettings::ZEMailSettings()
    : d_ptr(new ZEMailSettingsPrivate)
{ }

ZEMailSettings::~ZEMailSettings() = default;

QString ZEMailSettings::getSetting(Setting setting) const
{
    Q_D(const ZEMailSettings);
    const QString key = ZEMailSettingsPrivate::keyOf(setting);
    if (key.isEmpty()) {
        return QString();
    }
    const ZConfigGroup group(&d->config, QStringLiteral("Identity"));
    return group.readEntry(key, QString()).trimmed();
}

void ZEMailSettings::setSetting(Setting setting, const QString &value)
{
    Q_D(ZEMailSettings);
    const QString key = ZEMailSettingsPrivate::keyOf(setting);
    if (key.isEmpty()) {
        return;
    }
    ZConfigGroup group(&d->config, QStringLiteral("Identity"));
    // Only an empty value deletes the entry; blanks are handed to writeEntry() and trimmed on
    // reading.
    if (value.isEmpty()) {
        group.deleteEntry(key);
    } else {
        group.writeEntry(key, value);
    }
    d->config.sync();
}
