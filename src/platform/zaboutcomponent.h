#ifndef ZABOUTCOMPONENT_H
#define ZABOUTCOMPONENT_H

#include <zaboutlicense.h>

#include <QString>

#include <memory>

class ZAboutComponentPrivate;

/** A library or other component the application uses, listed in its about dialog. */
class ZVELM_EXPORT ZAboutComponent
{
public:
    /// A component with name, description, version, web address and licence key.
    explicit ZAboutComponent(const QString &name = QString(), const QString &description = QString(),
        const QString &version = QString(), const QString &webAddress = QString(),
        ZAboutLicense::LicenseKey licenseType = ZAboutLicense::Unknown);
    /// A component with a licence object.
    ZAboutComponent(const QString &name, const QString &description, const QString &version, const QString &webAddress,
        const ZAboutLicense &license);
    /// Copies @p other.
    ZAboutComponent(const ZAboutComponent &other);
    /// Assigns @p other.
    ZAboutComponent &operator=(const ZAboutComponent &other);
    /// Destroys the component.
    ~ZAboutComponent();

    /// The component's name.
    QString name() const;
    /// What the component does.
    QString description() const;
    /// The component's version.
    QString version() const;
    /// The component's home page.
    QString webAddress() const;
    /// The component's licence.
    ZAboutLicense license() const;

private:
    std::unique_ptr<ZAboutComponentPrivate> d;
};

Q_DECLARE_METATYPE(ZAboutComponent)

#endif
