/*
 * Stores the details of one person in a private object and copies them by value. The getters read
 * that object back. fromJSON() builds a person from a JSON object and picks translated texts by
 * the user's language order.
 */
#include "zaboutperson.h"
#include "zlocalizedstring.h"

#include <QJsonObject>

// The constructor fills this struct by position, so the order of the fields must match the order
// of its arguments.
class ZAboutPersonPrivate
{
public:
    QString name;
    QString task;
    QString emailAddress;
    QString webAddress;
    QString ocsUsername;
};

ZAboutPerson::ZAboutPerson(const QString &name, const QString &task, const QString &emailAddress,
    const QString &webAddress, const QString &ocsUsername)
    : d(new ZAboutPersonPrivate{name, task, emailAddress, webAddress, ocsUsername})
{ }

// Copies the private object itself, so two persons never share data. The class has no move
// operations, which keeps d from ever being null.
ZAboutPerson::ZAboutPerson(const ZAboutPerson &other)
    : d(new ZAboutPersonPrivate(*other.d))
{ }

ZAboutPerson &ZAboutPerson::operator=(const ZAboutPerson &other)
{
    if (this != &other) {
        *d = *other.d;
    }
    return *this;
}

ZAboutPerson::~ZAboutPerson() = default;

QString ZAboutPerson::name() const
{
    return d->name;
}

QString ZAboutPerson::task() const
{
    return d->task;
}

QString ZAboutPerson::emailAddress() const
{
    return d->emailAddress;
}

QString ZAboutPerson::webAddress() const
{
    return d->webAddress;
}

QString ZAboutPerson::ocsUsername() const
{
    return d->ocsUsername;
}

namespace VeskoPrivate
{
// The value of @p key in the most preferred language that has one, else the plain key.
QString localizedJsonValue(const QJsonObject &object, const QString &key)
{
    // For "de_AT" this tries "Name[de_AT]", then "Name[de]", and only then the next language. An
    // empty translation still counts as found.
    for (const QString &language : ZLocalizedString::languages()) {
        const QString variant = key + QLatin1Char('[') + language + QLatin1Char(']');
        if (object.contains(variant)) {
            return object.value(variant).toString();
        }
        const QString base = language.section(QLatin1Char('_'), 0, 0);
        const QString baseVariant = key + QLatin1Char('[') + base + QLatin1Char(']');
        if (base != language && object.contains(baseVariant)) {
            return object.value(baseVariant).toString();
        }
    }
    return object.value(key).toString();
}
} // namespace VeskoPrivate

ZAboutPerson ZAboutPerson::fromJSON(const QJsonObject &object)
{
    using VeskoPrivate::localizedJsonValue;
    // Only the name and the task are translated.
    return ZAboutPerson(localizedJsonValue(object, QStringLiteral("Name")),
        localizedJsonValue(object, QStringLiteral("Task")), object.value(QStringLiteral("Email")).toString(),
        object.value(QStringLiteral("Website")).toString(), object.value(QStringLiteral("UserName")).toString());
}
