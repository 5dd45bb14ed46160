#ifndef ZEMAILSETTINGS_H
#define ZEMAILSETTINGS_H

#include <zvelm_export.h>

#include <QString>

#include <memory>

class ZEMailSettingsPrivate;

/**
 * The user's e-mail identity (name, address, organisation, preferred mail
 * program), shared by all applications of the user.
 *
 * The values live in the user's configuration file "zemailsettingsrc", group
 * "Identity"; the user-account settings module writes them, applications read them.
 */
class ZVELM_EXPORT ZEMailSettings
{
public:
    /// The e-mail settings that can be read and written.
    enum Setting : int {
        ClientProgram = 0,
        ClientTerminal = 1,
        RealName = 2,
        EmailAddress = 3,
        ReplyToAddress = 4,
        Organization = 5,
    };

    ZEMailSettings();
    ~ZEMailSettings();
    ZEMailSettings(const ZEMailSettings &) = delete;
    ZEMailSettings &operator=(const ZEMailSettings &) = delete;

    /** The stored value, trimmed; empty when none is stored or @p setting is unknown. */
    QString getSetting(Setting setting) const;
    /** Stores @p value (an empty value removes the entry) and writes the file. */
    void setSetting(Setting setting, const QString &value);

private:
    std::unique_ptr<ZEMailSettingsPrivate> const d_ptr;
    Q_DECLARE_PRIVATE(ZEMailSettings)
};

#endif
