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

    /// Constructs the data of component @p componentName (the application name) with its display name, version, one-line description, licence, copyright, additional text, home page and bug-report address.
    ZAboutData(const QString &componentName = QString(), const QString &displayName = QString(),
        const QString &version = QString(), const QString &shortDescription = QString(),
        ZAboutLicense::LicenseKey licenseType = ZAboutLicense::Unknown, const QString &copyrightStatement = QString(),
        const QString &otherText = QString(), const QString &homePageAddress = QString(),
        const QString &bugAddress = defaultBugAddress());
    /// Copies @p other.
    ZAboutData(const ZAboutData &other);
    /// Assigns @p other.
    ZAboutData &operator=(const ZAboutData &other);
    /// Destroys the data.
    ~ZAboutData();

    /** A copy of the registered application data (built from the application object when none was set). */
    static ZAboutData applicationData();
    /** Registers @p data; also sets the application object's name, display name, version and domain. */
    static void setApplicationData(const ZAboutData &data);

    /// The internal name of the program, e.g. "textpad".
    QString componentName() const;
    /// The user-visible name of the program.
    QString displayName() const;
    /** The product name of the bug tracker; the component name unless set. */
    QString productName() const;
    /// The program's version text.
    QString version() const;
    /// A one-line description of the program.
    QString shortDescription() const;
    /** A QImage, QPixmap or QIcon, or invalid. */
    QVariant programLogo() const;
    /// The theme icon name of the program; the component name unless set.
    QString programIconName() const;
    /// The copyright statement, e.g. "© 2026 The Authors".
    QString copyrightStatement() const;
    /// Additional free text shown on the about page.
    QString otherText() const;
    /// The program's home page address.
    QString homepage() const;
    /// Where bugs are reported: a web address or an e-mail address.
    QString bugAddress() const;
    /// The organization's domain, derived from the home page unless set.
    QString organizationDomain() const;
    /// The base name of the program's desktop entry.
    QString desktopFileName() const;
    /// The authors, in the order they were added.
    QList<ZAboutPerson> authors() const;
    /// The people credited, in the order they were added.
    QList<ZAboutPerson> credits() const;
    /// The translators of the current language.
    QList<ZAboutPerson> translators() const;
    /// The licences, at least one (Unknown when none was set).
    QList<ZAboutLicense> licenses() const;
    /// The components (libraries) listed on the about page.
    QList<ZAboutComponent> components() const;
    /// Whether the custom author text replaces the standard one.
    bool customAuthorTextEnabled() const;
    /// The custom author text as plain text.
    QString customAuthorPlainText() const;
    /// The custom author text as rich text.
    QString customAuthorRichText() const;

    /** A rich text telling users how to join the translation team. */
    static QString aboutTranslationTeam();

    /// Sets the component name.
    ZAboutData &setComponentName(const QString &name);
    /// Sets the user-visible program name.
    ZAboutData &setDisplayName(const QString &name);
    /// Sets the product name used by the bug tracker.
    ZAboutData &setProductName(const QByteArray &name);
    /// Sets the version text.
    ZAboutData &setVersion(const QByteArray &version);
    /// Sets the one-line description.
    ZAboutData &setShortDescription(const QString &description);
    /// Sets the logo: a QImage, QPixmap or QIcon.
    ZAboutData &setProgramLogo(const QVariant &image);
    /// Sets the theme icon name of the program.
    ZAboutData &setProgramIconName(const QString &iconName);
    /// Sets the copyright statement.
    ZAboutData &setCopyrightStatement(const QString &statement);
    /// Sets the additional free text.
    ZAboutData &setOtherText(const QString &text);
    /// Sets the home page address.
    ZAboutData &setHomepage(const QString &homepage);
    /// Sets the bug-report address (web or e-mail).
    ZAboutData &setBugAddress(const QByteArray &address);
    /// Sets the organization's domain.
    ZAboutData &setOrganizationDomain(const QByteArray &domain);
    /// Sets the base name of the desktop entry.
    ZAboutData &setDesktopFileName(const QString &name);
    /// Adds an author with task, e-mail and web addresses and online user name.
    ZAboutData &addAuthor(const QString &name, const QString &task = QString(), const QString &emailAddress = QString(),
        const QString &webAddress = QString(), const QString &ocsUsername = QString());
    /// Adds @p author.
    ZAboutData &addAuthor(const ZAboutPerson &author);
    /// Credits a person with task, e-mail and web addresses and online user name.
    ZAboutData &addCredit(const QString &name, const QString &task = QString(), const QString &emailAddress = QString(),
        const QString &webAddress = QString(), const QString &ocsUsername = QString());
    /// Credits @p person.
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
    /// Replaces every licence by a custom licence text.
    ZAboutData &setLicenseText(const QString &text);
    /// Adds a custom licence text.
    ZAboutData &addLicenseText(const QString &text);
    /// Replaces every licence by the text of the file @p path.
    ZAboutData &setLicenseTextFile(const QString &path);
    /// Adds the licence text of the file @p path.
    ZAboutData &addLicenseTextFile(const QString &path);
    /// Adds a component (library) with description, version, web address and licence.
    ZAboutData &addComponent(const QString &name, const QString &description = QString(),
        const QString &version = QString(), const QString &webAddress = QString(),
        ZAboutLicense::LicenseKey licenseKey = ZAboutLicense::Unknown);
    /// Adds @p component.
    ZAboutData &addComponent(const ZAboutComponent &component);
    /// Replaces the standard author text by @p plainText and @p richText.
    ZAboutData &setCustomAuthorText(const QString &plainText, const QString &richText);
    /// Returns to the standard author text.
    ZAboutData &unsetCustomAuthorText();

private:
    std::unique_ptr<ZAboutDataPrivate> d;
};

#endif
