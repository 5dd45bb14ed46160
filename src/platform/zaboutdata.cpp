/*
 * Keeps an application's identity, credits and licences in a copyable value and registers one such
 * value for the whole process. Setters change the private object and return the value itself, so
 * calls can be chained. Registering stores a copy under a mutex and then passes some of the
 * non-empty fields on to the Qt application object and the localization domain. Later changes to
 * the caller's value don't reach the registered one until it is registered again.
 */
#include "zaboutdata.h"
#include "zlocalizedstring.h"

#include <QCoreApplication>
#include <QMutex>

#include <optional>

// Raw values as they were set. Fallbacks are applied in the getters, so with component name
// "textpad" and no display name, displayName() gives "textpad" and follows a later
// setComponentName().
class ZAboutDataPrivate
{
public:
    QString componentName;
    QString displayName;
    QString productName;
    QString version;
    QString shortDescription;
    QVariant programLogo;
    QString programIconName;
    QString copyrightStatement;
    QString otherText;
    QString homepage;
    QString bugAddress;
    QString organizationDomain;
    QString desktopFileName;
    QList<ZAboutPerson> authors;
    QList<ZAboutPerson> credits;
    QList<ZAboutPerson> translators;
    // Never empty: the constructor puts in one entry, the set functions replace the list with one,
    // and the add functions clear it only right before appending.
    QList<ZAboutLicense> licenses;
    QList<ZAboutComponent> components;
    bool customAuthorTextEnabled = false;
    QString customAuthorPlainText;
    QString customAuthorRichText;
};

namespace
{
// The process-wide registration; the mutex guards data, which stays empty until the first
// applicationData() or setApplicationData() call.
struct Registered
{
    QMutex mutex;
    std::optional<ZAboutData> data;
};

Registered &registered()
{
    static Registered r;
    return r;
}
} // namespace

QString ZAboutData::defaultBugAddress()
{
    return QStringLiteral("submit@bugs.zvelm.org");
}

ZAboutData::ZAboutData(const QString &componentName, const QString &displayName, const QString &version,
    const QString &shortDescription, ZAboutLicense::LicenseKey licenseType, const QString &copyrightStatement,
    const QString &otherText, const QString &homePageAddress, const QString &bugAddress)
    : d(new ZAboutDataPrivate)
{
    d->componentName = componentName;
    d->displayName = displayName;
    d->version = version;
    d->shortDescription = shortDescription;
    // Added even for Unknown, which then acts as a placeholder that the add functions drop when
    // another licence arrives.
    d->licenses.append(ZAboutLicense(licenseType));
    d->copyrightStatement = copyrightStatement;
    d->otherText = otherText;
    d->homepage = homePageAddress;
    d->bugAddress = bugAddress;
}

ZAboutData::ZAboutData(const ZAboutData &other)
    : d(new ZAboutDataPrivate(*other.d))
{ }

ZAboutData &ZAboutData::operator=(const ZAboutData &other)
{
    if (this != &other) {
        *d = *other.d;
    }
    return *this;
}

ZAboutData::~ZAboutData() = default;

// The fallback is stored on the first call, so changes to the QCoreApplication name, version or
// domain after it don't show up here. The copy is made while the mutex is still held, because the
// return value is constructed before lock is destroyed.
ZAboutData ZAboutData::applicationData()
{
    Registered &r = registered();
    QMutexLocker lock(&r.mutex);
    if (!r.data) {
        // an application that registered nothing is described by its application object
        ZAboutData data(QCoreApplication::applicationName(), QString(), QCoreApplication::applicationVersion());
        data.setDisplayName(QCoreApplication::applicationName());
        data.setOrganizationDomain(QCoreApplication::organizationDomain().toUtf8());
        r.data = data;
    }
    return *r.data;
}

void ZAboutData::setApplicationData(const ZAboutData &data)
{
    {
        // The inner scope releases the mutex before the application object is touched: its setters
        // emit change signals, and a directly connected slot calling applicationData() would
        // otherwise deadlock on this non-recursive mutex.
        Registered &r = registered();
        QMutexLocker lock(&r.mutex);
        r.data = data;
    }
    // Without an application object the registration still stands, but these properties are not
    // set. An empty field leaves the application's present value alone.
    if (QCoreApplication::instance()) {
        if (!data.componentName().isEmpty()) {
            QCoreApplication::setApplicationName(data.componentName());
        }
        if (!data.version().isEmpty()) {
            QCoreApplication::setApplicationVersion(data.version());
        }
        if (!data.organizationDomain().isEmpty()) {
            QCoreApplication::setOrganizationDomain(data.organizationDomain());
        }
        // displayName() falls back to the component name, so this is skipped only when both are
        // empty. Setting the property by name avoids a dependency on QGuiApplication: there it
        // reaches the declared property, while a plain QCoreApplication just gets a dynamic one.
        if (!data.displayName().isEmpty()) {
            QCoreApplication::instance()->setProperty("applicationDisplayName", data.displayName());
        }
        if (!data.desktopFileName().isEmpty()) {
            QCoreApplication::instance()->setProperty("desktopFileName", data.desktopFileName());
        }
    }
    // Only a null domain is replaced, so one chosen by the application beforehand is kept. This
    // step also runs without an application object.
    if (ZLocalizedString::applicationDomain().isNull() && !data.componentName().isEmpty()) {
        ZLocalizedString::setApplicationDomain(data.componentName().toUtf8());
    }
}

// clang-format off
QString ZAboutData::componentName() const { return d->componentName; }
QString ZAboutData::displayName() const { return d->displayName.isEmpty() ? d->componentName : d->displayName; }
QString ZAboutData::productName() const { return d->productName.isEmpty() ? d->componentName : d->productName; }
QString ZAboutData::version() const { return d->version; }
QString ZAboutData::shortDescription() const { return d->shortDescription; }
QVariant ZAboutData::programLogo() const { return d->programLogo; }
QString ZAboutData::programIconName() const { return d->programIconName.isEmpty() ? d->componentName : d->programIconName; }
QString ZAboutData::copyrightStatement() const { return d->copyrightStatement; }
QString ZAboutData::otherText() const { return d->otherText; }
QString ZAboutData::homepage() const { return d->homepage; }
QString ZAboutData::bugAddress() const { return d->bugAddress; }
QString ZAboutData::organizationDomain() const { return d->organizationDomain; }
QString ZAboutData::desktopFileName() const { return d->desktopFileName; }
QList<ZAboutPerson> ZAboutData::authors() const { return d->authors; }
QList<ZAboutPerson> ZAboutData::credits() const { return d->credits; }
QList<ZAboutPerson> ZAboutData::translators() const { return d->translators; }
QList<ZAboutLicense> ZAboutData::licenses() const { return d->licenses; }
QList<ZAboutComponent> ZAboutData::components() const { return d->components; }
bool ZAboutData::customAuthorTextEnabled() const { return d->customAuthorTextEnabled; }
QString ZAboutData::customAuthorPlainText() const { return d->customAuthorPlainText; }
QString ZAboutData::customAuthorRichText() const { return d->customAuthorRichText; }

ZAboutData &ZAboutData::setComponentName(const QString &name) { d->componentName = name; return *this; }
ZAboutData &ZAboutData::setDisplayName(const QString &name) { d->displayName = name; return *this; }
// Byte-array arguments here and in the setters for version, bug address and organization domain
// are decoded as UTF-8; text in another encoding would be garbled.
ZAboutData &ZAboutData::setProductName(const QByteArray &name) { d->productName = QString::fromUtf8(name); return *this; }
ZAboutData &ZAboutData::setVersion(const QByteArray &version) { d->version = QString::fromUtf8(version); return *this; }
ZAboutData &ZAboutData::setShortDescription(const QString &description) { d->shortDescription = description; return *this; }
ZAboutData &ZAboutData::setProgramLogo(const QVariant &image) { d->programLogo = image; return *this; }
ZAboutData &ZAboutData::setProgramIconName(const QString &iconName) { d->programIconName = iconName; return *this; }
ZAboutData &ZAboutData::setCopyrightStatement(const QString &statement) { d->copyrightStatement = statement; return *this; }
ZAboutData &ZAboutData::setOtherText(const QString &text) { d->otherText = text; return *this; }
ZAboutData &ZAboutData::setHomepage(const QString &homepage) { d->homepage = homepage; return *this; }
ZAboutData &ZAboutData::setBugAddress(const QByteArray &address) { d->bugAddress = QString::fromUtf8(address); return *this; }
ZAboutData &ZAboutData::setOrganizationDomain(const QByteArray &domain) { d->organizationDomain = QString::fromUtf8(domain); return *this; }
ZAboutData &ZAboutData::setDesktopFileName(const QString &name) { d->desktopFileName = name; return *this; }
ZAboutData &ZAboutData::addAuthor(const ZAboutPerson &author) { d->authors.append(author); return *this; }
ZAboutData &ZAboutData::addCredit(const ZAboutPerson &person) { d->credits.append(person); return *this; }
ZAboutData &ZAboutData::addComponent(const ZAboutComponent &component) { d->components.append(component); return *this; }
// clang-format on

ZAboutData &ZAboutData::addAuthor(const QString &name, const QString &task, const QString &emailAddress,
    const QString &webAddress, const QString &ocsUsername)
{
    return addAuthor(ZAboutPerson(name, task, emailAddress, webAddress, ocsUsername));
}

ZAboutData &ZAboutData::addCredit(const QString &name, const QString &task, const QString &emailAddress,
    const QString &webAddress, const QString &ocsUsername)
{
    return addCredit(ZAboutPerson(name, task, emailAddress, webAddress, ocsUsername));
}

// Replaces earlier translators, even when the new names yield nobody. Names and addresses are
// paired by position: names "A, B, C" with two addresses give A and B theirs and C an empty one,
// and addresses beyond the last name are ignored.
ZAboutData &ZAboutData::setTranslator(const QString &name, const QString &emailAddress)
{
    d->translators.clear();
    // untranslated credits leave the placeholders themselves: nobody to credit
    if (name.isEmpty() || name == QLatin1String("Your names")) {
        return *this;
    }
    const QStringList names = name.split(QLatin1Char(','));
    QStringList emails;
    if (emailAddress != QLatin1String("Your emails")) {
        emails = emailAddress.split(QLatin1Char(','));
    }
    for (int i = 0; i < names.size(); ++i) {
        // split() keeps empty parts, so a gap between two commas holds its place and later
        // addresses still match their names. Trimming allows a space after each comma.
        const QString email = i < emails.size() ? emails.at(i).trimmed() : QString();
        d->translators.append(ZAboutPerson(names.at(i).trimmed(), QString(), email));
    }
    return *this;
}

ZAboutData &ZAboutData::setLicense(ZAboutLicense::LicenseKey licenseKey, ZAboutLicense::VersionRestriction restriction)
{
    d->licenses = {ZAboutLicense(licenseKey, restriction)};
    return *this;
}

// The Unknown placeholder gives way only while it is the sole entry: [Unknown] plus MIT becomes
// [MIT], and [MIT] plus GPL_V2 becomes [MIT, GPL_V2]. Duplicates are not filtered out.
ZAboutData &ZAboutData::addLicense(ZAboutLicense::LicenseKey licenseKey, ZAboutLicense::VersionRestriction restriction)
{
    if (d->licenses.size() == 1 && d->licenses.first().key() == ZAboutLicense::Unknown) {
        d->licenses.clear();
    }
    d->licenses.append(ZAboutLicense(licenseKey, restriction));
    return *this;
}

ZAboutData &ZAboutData::setLicenseText(const QString &text)
{
    // The licence starts as Unknown and setLicenseText() turns its key to Custom, so a later
    // addLicense() won't take it for the placeholder.
    ZAboutLicense license;
    license.setLicenseText(text);
    d->licenses = {license};
    return *this;
}

ZAboutData &ZAboutData::addLicenseText(const QString &text)
{
    if (d->licenses.size() == 1 && d->licenses.first().key() == ZAboutLicense::Unknown) {
        d->licenses.clear();
    }
    ZAboutLicense license;
    license.setLicenseText(text);
    d->licenses.append(license);
    return *this;
}

// Only the path is stored; the file is read when text() is called on the licence, so an unreadable
// file goes unnoticed here.
ZAboutData &ZAboutData::setLicenseTextFile(const QString &path)
{
    ZAboutLicense license;
    license.setLicenseFile(path);
    d->licenses = {license};
    return *this;
}

ZAboutData &ZAboutData::addLicenseTextFile(const QString &path)
{
    if (d->licenses.size() == 1 && d->licenses.first().key() == ZAboutLicense::Unknown) {
        d->licenses.clear();
    }
    ZAboutLicense license;
    license.setLicenseFile(path);
    d->licenses.append(license);
    return *this;
}

ZAboutData &ZAboutData::addComponent(const QString &name, const QString &description, const QString &version,
    const QString &webAddress, ZAboutLicense::LicenseKey licenseKey)
{
    return addComponent(ZAboutComponent(name, description, version, webAddress, licenseKey));
}

ZAboutData &ZAboutData::setCustomAuthorText(const QString &plainText, const QString &richText)
{
    d->customAuthorTextEnabled = true;
    d->customAuthorPlainText = plainText;
    d->customAuthorRichText = richText;
    return *this;
}

ZAboutData &ZAboutData::unsetCustomAuthorText()
{
    d->customAuthorTextEnabled = false;
    d->customAuthorPlainText.clear();
    d->customAuthorRichText.clear();
    return *this;
}

// The second argument asks translators to put in details of their own team, so the shown text can
// differ by language instead of being a literal translation.
QString ZAboutData::aboutTranslationTeam()
{
    return zi18ndc("zvelm5", "replace this with information about your translation team",
        "<p>ZVelm is translated into many languages by volunteers.</p>"
        "<p>To join a translation team, see <a href=\"https://zvelm.org/translate\">"
        "https://zvelm.org/translate</a>.</p>")
        .toString();
}
