// Not public API: internal to ZVelm, may change without notice.
#ifndef ZABOUTAPPLICATIONMODELS_P_H
#define ZABOUTAPPLICATIONMODELS_P_H

#include <zaboutdata.h>
#include <zvelm_export.h>

#include <QAbstractListModel>
#include <QPixmap>
#include <QUrl>

// Declares the profiles shown in the lists of the about dialogs and the two list models that serve
// them. A profile is a plain value that travels to the delegate inside a QVariant. Component
// profiles are complete from the start, while a person's photo is filled in later: the person
// model requests photos only after setShowRemoteAvatars(true) and keeps each pixmap in the profile
// of its row.
class QNetworkAccessManager;
class QNetworkReply;

namespace VeskoPrivate
{
/// What the about dialog shows of one contributor.
class ZAboutApplicationPersonProfile
{
public:
    // Required for use in QVariant, whose value() returns a default-constructed profile when the
    // variant holds something else.
    ZAboutApplicationPersonProfile() = default;
    ZAboutApplicationPersonProfile(const QString &name, const QString &task, const QString &email,
        const QString &ocsUsername, const QUrl &homepage)
        : m_name(name)
        , m_task(task)
        , m_email(email)
        , m_ocsUsername(ocsUsername)
        , m_homepage(homepage)
    { }

    QString name() const { return m_name; }
    QString task() const { return m_task; }
    QString email() const { return m_email; }
    QString ocsUsername() const { return m_ocsUsername; }
    // Fully percent-encoded; empty for a person without a user name.
    QString ocsProfileUrl() const { return m_ocsProfileUrl; }
    QUrl homepage() const { return m_homepage; }
    // Null until a photo has been downloaded and decoded.
    QPixmap avatar() const { return m_avatar; }

    void setOcsProfileUrl(const QString &url) { m_ocsProfileUrl = url; }
    void setAvatar(const QPixmap &avatar) { m_avatar = avatar; }

private:
    QString m_name;
    QString m_task;
    QString m_email;
    QString m_ocsUsername;
    QString m_ocsProfileUrl;
    QUrl m_homepage;
    QPixmap m_avatar;
};

/// What the about dialog shows of one component.
class ZAboutApplicationComponentProfile
{
public:
    ZAboutApplicationComponentProfile() = default;
    ZAboutApplicationComponentProfile(const QString &name, const QString &description, const QString &version,
        const QString &webAddress, const ZAboutLicense &license)
        : m_name(name)
        , m_description(description)
        , m_version(version)
        , m_webAddress(webAddress)
        , m_license(license)
    { }

    QString name() const { return m_name; }
    QString description() const { return m_description; }
    QString version() const { return m_version; }
    QString webAddress() const { return m_webAddress; }
    ZAboutLicense license() const { return m_license; }

private:
    QString m_name;
    QString m_description;
    QString m_version;
    QString m_webAddress;
    ZAboutLicense m_license;
};

/// Size in pixels of contributors' photos.
constexpr int AvatarSize = 50;

/// The avatar service's page of @p userName; the name is one percent-encoded path segment.
ZVELM_EXPORT QUrl avatarServiceUrl(const QString &path, const QString &userName);

// The rows are fixed at construction. Afterwards only their photos change, which dataChanged()
// reports.
class ZVELM_EXPORT ZAboutApplicationPersonModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool hasAnyAvatars READ hasAnyAvatars NOTIFY hasAnyAvatarsChanged)
    Q_PROPERTY(bool showRemoteAvatars READ showRemoteAvatars NOTIFY showRemoteAvatarsChanged)

public:
    explicit ZAboutApplicationPersonModel(const QList<ZAboutPerson> &personList, QObject *parent = nullptr);
    ~ZAboutApplicationPersonModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // True if at least one person has a user name to look up a photo by, which does not promise
    // that the service has one.
    bool hasAnyAvatars() const { return m_hasAnyAvatars; }
    bool showRemoteAvatars() const { return m_showRemoteAvatars; }
    // Does nothing if the value is unchanged. Otherwise true requests the missing photos and false
    // aborts the pending requests; photos already stored are kept.
    void setShowRemoteAvatars(bool show);
    /// Whether any photo has arrived, so that rows make room for photos.
    bool hasAvatarArrived() const { return m_avatarArrived; }
    /// The replies still being waited for.
    int pendingAvatarJobs() const { return m_ongoingAvatarFetches.size(); }

Q_SIGNALS:
    void hasAnyAvatarsChanged();
    void showRemoteAvatarsChanged();

private Q_SLOTS:
    // Finds its reply through sender(), so it must be reached by a signal and not called directly.
    void onAvatarJobFinished();

private:
    void fetchOrAbortAvatars();

    // As long as m_profileList: rowCount() counts this list, while data() reads the other.
    QList<ZAboutPerson> m_personList;
    QList<ZAboutApplicationPersonProfile> m_profileList;
    // A child of the model, deleted along with it.
    QNetworkAccessManager *m_networkAccessManager = nullptr;
    // Replies whose finished() has not been handled yet. A reply must leave this list before it is
    // deleted, because the destructor calls abort() on whatever is left.
    QList<QNetworkReply *> m_ongoingAvatarFetches;
    bool m_hasAnyAvatars = false;
    // Off at first, so that nothing is downloaded before someone asks for it.
    bool m_showRemoteAvatars = false;
    // Set by the first photo that decodes and never reset, not even when photos are switched off.
    bool m_avatarArrived = false;
};

// Its content is complete after construction and does not change, so it emits no change signals of
// its own.
class ZVELM_EXPORT ZAboutApplicationComponentModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ZAboutApplicationComponentModel(const QList<ZAboutComponent> &componentList, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QList<ZAboutComponent> m_componentList;
    QList<ZAboutApplicationComponentProfile> m_profileList;
};
} // namespace VeskoPrivate

// These stand outside the namespace because the macro specialises a Qt template at global scope,
// and after the classes because it needs complete types.
Q_DECLARE_METATYPE(VeskoPrivate::ZAboutApplicationPersonProfile)
Q_DECLARE_METATYPE(VeskoPrivate::ZAboutApplicationComponentProfile)

#endif
