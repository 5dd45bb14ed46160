#ifndef ZABOUTPERSON_H
#define ZABOUTPERSON_H

#include <zvelm_export.h>

#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

class ZAboutPersonPrivate;
class QJsonObject;

/** A person named in the about data: author, credit or translator. */
class ZVELM_EXPORT ZAboutPerson
{
public:
    /// A person with name, task, e-mail and web addresses and online user name.
    explicit ZAboutPerson(const QString &name = QString(), const QString &task = QString(),
        const QString &emailAddress = QString(), const QString &webAddress = QString(),
        const QString &ocsUsername = QString());
    /// Copies @p other.
    ZAboutPerson(const ZAboutPerson &other);
    /// Assigns @p other.
    ZAboutPerson &operator=(const ZAboutPerson &other);
    /// Destroys the entry.
    ~ZAboutPerson();

    /// The person's name.
    QString name() const;
    /** What the person did. */
    QString task() const;
    /// The person's e-mail address.
    QString emailAddress() const;
    /// The person's home page.
    QString webAddress() const;
    /** The person's user name on an online profile service (used for avatars). */
    QString ocsUsername() const;

    /**
     * A person from a JSON object with the keys "Name", "Task", "Email", "Website"
     * and "UserName"; localized variants "Name[de]" are preferred for the current language.
     */
    static ZAboutPerson fromJSON(const QJsonObject &object);

private:
    std::unique_ptr<ZAboutPersonPrivate> d;
};

Q_DECLARE_METATYPE(ZAboutPerson)

#endif
