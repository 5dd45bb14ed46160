#ifndef ZABOUTLICENSE_H
#define ZABOUTLICENSE_H

#include <zvelm_export.h>

#include <QMetaType>
#include <QString>

#include <memory>

class ZAboutLicensePrivate;

/** A licence of the application or of a component, with its name and text. */
class ZVELM_EXPORT ZAboutLicense
{
public:
    /// The known licences.
    enum LicenseKey {
        Custom = -2, ///< a text given by the application
        File = -1, ///< a text read from a file
        Unknown = 0,
        GPL = 1,
        GPL_V2 = 1,
        LGPL = 2,
        LGPL_V2 = 2,
        BSDL = 3,
        BSD_2_Clause = 3,
        Artistic = 4,
        QPL = 5,
        QPL_V1_0 = 5,
        GPL_V3 = 6,
        LGPL_V3 = 7,
        LGPL_V2_1 = 8,
        MIT = 9,
        BSD_3_Clause = 10,
        Apache_V2 = 11,
        MPL_V2 = 12
    };
    /// How name() spells the licence.
    enum NameFormat { ShortName = 0, FullName = 1 };
    /// Whether later versions of the licence apply too.
    enum VersionRestriction { OnlyThisVersion, OrLaterVersions };

    /** An unknown licence. */
    ZAboutLicense();
    /// The licence @p key, optionally "or any later version".
    explicit ZAboutLicense(LicenseKey key, VersionRestriction restriction = OnlyThisVersion);
    /// Copies @p other.
    ZAboutLicense(const ZAboutLicense &other);
    /// Assigns @p other.
    ZAboutLicense &operator=(const ZAboutLicense &other);
    /// Destroys the licence.
    ~ZAboutLicense();

    /// Which licence this is.
    LicenseKey key() const;
    /// Whether later versions apply too.
    VersionRestriction versionRestriction() const;
    /** The licence's name: ShortName ("GPL v2") or FullName ("GNU General Public License Version 2"). */
    QString name(NameFormat format) const;
    /** The licence text (for the long licences their standard notice and where the full text is). */
    QString text() const;
    /** The SPDX identifier ("GPL-2.0-only", "MIT"); empty for custom texts. */
    QString spdx() const;

    /** Makes this a custom licence with @p text. */
    void setLicenseText(const QString &text);
    /** Makes this a licence whose text is read from @p path. */
    void setLicenseFile(const QString &path);

    /**
     * The licence a short keyword names, as plug-in metadata gives it: SPDX
     * identifiers ("LGPL-2.1-or-later", "BSD-3-Clause") and common spellings
     * ("GPLv3", "LGPL 2.1+", "mit"); a "+" or "-or-later" suffix means later
     * versions too. An unknown keyword gives an Unknown licence.
     */
    static ZAboutLicense byKeyword(const QString &keyword);

private:
    std::unique_ptr<ZAboutLicensePrivate> d;
};

Q_DECLARE_METATYPE(ZAboutLicense)

#endif
