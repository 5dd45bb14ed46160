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
    explicit ZAboutComponent(const QString &name = QString(), const QString &description = QString(),
        const QString &version = QString(), const QString &webAddress = QString(),
        ZAboutLicense::LicenseKey licenseType = ZAboutLicense::Unknown);
    ZAboutComponent(const QString &name, const QString &description, const QString &version, const QString &webAddress,
        const ZAboutLicense &license);
    ZAboutComponent(const ZAboutComponent &other);
    ZAboutComponent &operator=(const ZAboutComponent &other);
    ~ZAboutComponent();

    QString name() const;
    QString description() const;
    QString version() const;
    QString webAddress() const;
    ZAboutLicense license() const;

private:
    std::unique_ptr<ZAboutComponentPrivate> d;
};

Q_DECLARE_METATYPE(ZAboutComponent)

#endif
