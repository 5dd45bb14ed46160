#ifndef ZABOUTDATA_H
#define ZABOUTDATA_H

#include <zaboutcomponent.h>
#include <zaboutlicense.h>
#include <zaboutperson.h>

#include <QList>
#include <QString>
#include <QVariant>

#include <memory>

class ZAboutDataPrivate;

/**
 * The application's identity and credits, shown by the about and bug-report
 * dialogs. A copyable value; one instance is registered process-wide with
 * setApplicationData().
 */
class ZVELM_EXPORT ZAboutData
{
public:
    /** The bug-report address of the library's own tracker, the default bugAddress(). */
    static QString defaultBugAddress();

    ZAboutData(const QString &componentName = QString(), const QString &displayName = QString(),
        const QString &version = QString(), const QString &shortDescription = QString(),
        ZAboutLicense::LicenseKey licenseType = ZAboutLicense::Unknown, const QString &copyrightStatement = QString(),
        const QString &otherText = QString(), const QString &homePageAddress = QString(),
        const QString &bugAddress = defaultBugAddress());
    ZAboutData(const ZAboutData &other);
    ZAboutData &operator=(const ZAboutData &other);
    ~ZAboutData();

    /** A copy of the registered application data (built from the application object when none was set). */
    static ZAboutData applicationData();
    /** Registers @p data; also sets the application object's name, display name, version and domain. */
    static void setApplicationData(const ZAboutData &data);

    QString componentName() const;
    QString displayName() const;
    /** The product name of the bug tracker; the component name unless set. */
    QString productName() const;
    QString version() const;
    QString shortDescription() const;
    /** A QImage, QPixmap or QIcon, or invalid. */
    QVariant programLogo() const;
    QString programIconName() const;
    QString copyrightStatement() const;
    QString otherText() const;
    QString homepage() const;
    QString bugAddress() const;
    QString organizationDomain() const;
    QString desktopFileName() const;
    QList<ZAboutPerson> authors() const;
    QList<ZAboutPerson> credits() const;
    QList<ZAboutPerson> translators() const;
    QList<ZAboutLicense> licenses() const;
    QList<ZAboutComponent> components() const;
    bool customAuthorTextEnabled() const;
    QString customAuthorPlainText() const;
    QString customAuthorRichText() const;

    /** A rich text telling users how to join the translation team. */
    static QString aboutTranslationTeam();

    ZAboutData &setComponentName(const QString &name);
    ZAboutData &setDisplayName(const QString &name);
    ZAboutData &setProductName(const QByteArray &name);
    ZAboutData &setVersion(const QByteArray &version);
    ZAboutData &setShortDescription(const QString &description);
    ZAboutData &setProgramLogo(const QVariant &image);
    ZAboutData &setProgramIconName(const QString &iconName);
    ZAboutData &setCopyrightStatement(const QString &statement);
    ZAboutData &setOtherText(const QString &text);
    ZAboutData &setHomepage(const QString &homepage);
    ZAboutData &setBugAddress(const QByteArray &address);
    ZAboutData &setOrganizationDomain(const QByteArray &domain);
    ZAboutData &setDesktopFileName(const QString &name);
    ZAboutData &addAuthor(const QString &name, const QString &task = QString(), const QString &emailAddress = QString(),
        const QString &webAddress = QString(), const QString &ocsUsername = QString());
    ZAboutData &addAuthor(const ZAboutPerson &author);
    ZAboutData &addCredit(const QString &name, const QString &task = QString(), const QString &emailAddress = QString(),
        const QString &webAddress = QString(), const QString &ocsUsername = QString());
    ZAboutData &addCredit(const ZAboutPerson &person);
    /**
     * Sets the translators from the comma-separated lists the catalogs carry for
     * "Your names" and "Your emails"; the untranslated placeholders set nobody.
     */
    ZAboutData &setTranslator(const QString &name, const QString &emailAddress);
    /** Replaces every licence by @p licenseKey. */
    ZAboutData &setLicense(ZAboutLicense::LicenseKey licenseKey,
        ZAboutLicense::VersionRestriction restriction = ZAboutLicense::OnlyThisVersion);
    /** Adds a licence; an Unknown first licence is replaced. */
    ZAboutData &addLicense(ZAboutLicense::LicenseKey licenseKey,
        ZAboutLicense::VersionRestriction restriction = ZAboutLicense::OnlyThisVersion);
    ZAboutData &setLicenseText(const QString &text);
    ZAboutData &addLicenseText(const QString &text);
    ZAboutData &setLicenseTextFile(const QString &path);
    ZAboutData &addLicenseTextFile(const QString &path);
    ZAboutData &addComponent(const QString &name, const QString &description = QString(),
        const QString &version = QString(), const QString &webAddress = QString(),
        ZAboutLicense::LicenseKey licenseKey = ZAboutLicense::Unknown);
    ZAboutData &addComponent(const ZAboutComponent &component);
    ZAboutData &setCustomAuthorText(const QString &plainText, const QString &richText);
    ZAboutData &unsetCustomAuthorText();

private:
    std::unique_ptr<ZAboutDataPrivate> d;
};

#endif
