/*
 * Holds the facts about one component of an application as a value whose copies are independent,
 * each with its own private object.
 */
#include "zaboutcomponent.h"

class ZAboutComponentPrivate
{
public:
    QString name;
    QString description;
    QString version;
    QString webAddress;
    ZAboutLicense license;
};

ZAboutComponent::ZAboutComponent(const QString &name, const QString &description, const QString &version,
    const QString &webAddress, ZAboutLicense::LicenseKey licenseType)
    : ZAboutComponent(name, description, version, webAddress, ZAboutLicense(licenseType))
{ }

// The braces fill ZAboutComponentPrivate by position, so the arguments must follow the order of
// its fields: four of them are QStrings, and a swap would still compile.
ZAboutComponent::ZAboutComponent(const QString &name, const QString &description, const QString &version,
    const QString &webAddress, const ZAboutLicense &license)
    : d(new ZAboutComponentPrivate{name, description, version, webAddress, license})
{ }

ZAboutComponent::ZAboutComponent(const ZAboutComponent &other)
    : d(new ZAboutComponentPrivate(*other.d))
{ }

ZAboutComponent &ZAboutComponent::operator=(const ZAboutComponent &other)
{
    if (this != &other) {
        *d = *other.d;
    }
    return *this;
}

// Defaulted here because unique_ptr needs the complete ZAboutComponentPrivate to delete it.
ZAboutComponent::~ZAboutComponent() = default;

QString ZAboutComponent::name() const
{
    return d->name;
}

QString ZAboutComponent::description() const
{
    return d->description;
}

QString ZAboutComponent::version() const
{
    return d->version;
}

QString ZAboutComponent::webAddress() const
{
    return d->webAddress;
}

ZAboutLicense ZAboutComponent::license() const
{
    return d->license;
}
