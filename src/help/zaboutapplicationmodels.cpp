/*
 * Serves the contributor and component lists of the about dialogs to item views and downloads
 * contributors' photos on request. Both models turn their input into profiles once, in the
 * constructor, and return a whole profile for Qt::DisplayRole. Switching photos on emits
 * showRemoteAvatarsChanged(), which leads to a request for every row that has a user name but no
 * photo yet. The replies return through onAvatarJobFinished(), which stores the pixmap and
 * announces the row; switching photos off aborts the replies still listed in
 * m_ongoingAvatarFetches.
 */
#include "zaboutapplicationmodels_p.h"

#include "zhelpaddresses_p.h"
#include "zvelmdebug_p.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

namespace VeskoPrivate
{
QUrl avatarServiceUrl(const QString &path, const QString &userName)
{
    QUrl url = HelpAddresses::avatarService();
    QString base = url.path(QUrl::FullyEncoded);
    // The path argument brings its own leading slash, so those at the end of the base go:
    // "/community/" with "/u" and the name "a/b" gives "/community/u/a%2Fb".
    while (base.endsWith(QLatin1Char('/'))) {
        base.chop(1);
    }
    // encoded by hand: "/", "?" and "#" in a user name must stay inside its segment
    const QString segment = QString::fromLatin1(QUrl::toPercentEncoding(userName));
    // StrictMode takes the percent signs as finished encoding; the default mode would encode them
    // again and turn "%2F" into "%252F".
    url.setPath(base + path + QLatin1Char('/') + segment, QUrl::StrictMode);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

namespace
{
// Guards data() in both models. With 3 rows, row 2 passes and row 3 is refused with a warning.
bool checkRow(const QModelIndex &index, int rows)
{
    if (!index.isValid()) {
        qCWarning(ZVELM_LOG) << "ERROR: invalid index";
        return false;
    }
    if (index.row() >= rows) {
        qCWarning(ZVELM_LOG) << "ERROR: index out of bounds";
        return false;
    }
    return true;
}
} // namespace

ZAboutApplicationPersonModel::ZAboutApplicationPersonModel(const QList<ZAboutPerson> &personList, QObject *parent)
    : QAbstractListModel(parent)
    , m_personList(personList)
    , m_networkAccessManager(new QNetworkAccessManager(this))
{
    // Redirects are followed, except from https down to http.
    m_networkAccessManager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // One profile per person in the same order, so a row number fits both lists.
    for (const ZAboutPerson &person : personList) {
        ZAboutApplicationPersonProfile profile(
            person.name(), person.task(), person.emailAddress(), person.ocsUsername(), QUrl(person.webAddress()));
        if (!person.ocsUsername().isEmpty()) {
            profile.setOcsProfileUrl(
                avatarServiceUrl(QStringLiteral("/u"), person.ocsUsername()).toString(QUrl::FullyEncoded));
            m_hasAnyAvatars = true;
        }
        m_profileList.append(profile);
    }
    connect(this, &ZAboutApplicationPersonModel::showRemoteAvatarsChanged, this,
        &ZAboutApplicationPersonModel::fetchOrAbortAvatars);
}

ZAboutApplicationPersonModel::~ZAboutApplicationPersonModel()
{
    // finished() must not reach a half-destroyed model
    for (QNetworkReply *reply : qAsConst(m_ongoingAvatarFetches)) {
        // abort() itself emits finished(), so the connection has to be cut first.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
}

int ZAboutApplicationPersonModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_personList.count();
}

QVariant ZAboutApplicationPersonModel::data(const QModelIndex &index, int role) const
{
    if (!checkRow(index, m_profileList.count())) {
        return QVariant();
    }
    // The delegate gets everything about a row in one variant; other roles yield an empty one.
    if (role == Qt::DisplayRole) {
        return QVariant::fromValue(m_profileList.at(index.row()));
    }
    return QVariant();
}

Qt::ItemFlags ZAboutApplicationPersonModel::flags(const QModelIndex &index) const
{
    if (index.isValid()) {
        return Qt::ItemIsEnabled;
    }
    return QAbstractListModel::flags(index) | Qt::ItemIsSelectable;
}

void ZAboutApplicationPersonModel::setShowRemoteAvatars(bool show)
{
    // Without this check, a repeated true would request again every photo that is still on its
    // way.
    if (m_showRemoteAvatars == show) {
        return;
    }
    m_showRemoteAvatars = show;
    Q_EMIT showRemoteAvatarsChanged();
}

void ZAboutApplicationPersonModel::fetchOrAbortAvatars()
{
    if (!m_showRemoteAvatars) {
        const auto pending = m_ongoingAvatarFetches;
        // Emptied before the aborts, so that pendingAvatarJobs() is already 0 while the loop works
        // through the copy.
        m_ongoingAvatarFetches.clear();
        for (QNetworkReply *reply : pending) {
            disconnect(reply, nullptr, this, nullptr);
            reply->abort();
            // onAvatarJobFinished() is disconnected and cannot schedule the deletion, so it is
            // done here.
            reply->deleteLater();
        }
        // An empty list has no last row: count() - 1 would be -1.
        if (!m_profileList.isEmpty()) {
            Q_EMIT dataChanged(index(0), index(m_profileList.count() - 1));
        }
        return;
    }
    for (int row = 0; row < m_profileList.count(); ++row) {
        const ZAboutApplicationPersonProfile &profile = m_profileList.at(row);
        if (profile.ocsUsername().isEmpty()) {
            continue;
        }
        // Photos fetched earlier survive switching off and are only announced again, not
        // downloaded again.
        if (!profile.avatar().isNull()) {
            Q_EMIT dataChanged(index(row), index(row));
            continue;
        }
        QUrl url = avatarServiceUrl(QStringLiteral("/avatar"), profile.ocsUsername());
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("s"), QString::number(AvatarSize));
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::PreferCache);
        QNetworkReply *reply = m_networkAccessManager->get(request);
        // finished() has no arguments, so the row travels with the reply. It stays correct because
        // rows are never added, removed or moved after construction.
        reply->setProperty("personProfile", row);
        connect(reply, &QNetworkReply::finished, this, &ZAboutApplicationPersonModel::onAvatarJobFinished);
        m_ongoingAvatarFetches.append(reply);
    }
}

void ZAboutApplicationPersonModel::onAvatarJobFinished()
{
    // sender() is null unless a signal made the call.
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply) {
        return;
    }
    // Done ahead of the early returns, so that failed replies are also taken off the list and
    // freed.
    m_ongoingAvatarFetches.removeAll(reply);
    reply->deleteLater();
    const int row = reply->property("personProfile").toInt();
    if (row < 0 || row >= m_profileList.count()) {
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(ZVELM_LOG) << "Could not fetch the photo of" << m_profileList.at(row).name() << reply->errorString();
        Q_EMIT dataChanged(index(row), index(row));
        return;
    }
    const QByteArray body = reply->readAll();
    QPixmap pixmap;
    pixmap.loadFromData(body);
    // Only the first body that decodes to an image refreshes the whole list; later ones refresh
    // their own row.
    if (!pixmap.isNull() && !m_avatarArrived) {
        m_avatarArrived = true;
        // rows grow to make room for photos
        Q_EMIT dataChanged(index(0), index(m_profileList.count() - 1));
    }
    // An undecodable body stores a null pixmap, so the next switch to on tries that row again.
    m_profileList[row].setAvatar(pixmap);
    Q_EMIT dataChanged(index(row), index(row));
}

ZAboutApplicationComponentModel::ZAboutApplicationComponentModel(
    const QList<ZAboutComponent> &componentList, QObject *parent)
    : QAbstractListModel(parent)
    , m_componentList(componentList)
{
    for (const ZAboutComponent &component : componentList) {
        m_profileList.append(ZAboutApplicationComponentProfile(component.name(), component.description(),
            component.version(), component.webAddress(), component.license()));
    }
}

int ZAboutApplicationComponentModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_componentList.count();
}

QVariant ZAboutApplicationComponentModel::data(const QModelIndex &index, int role) const
{
    if (!checkRow(index, m_profileList.count())) {
        return QVariant();
    }
    if (role == Qt::DisplayRole) {
        return QVariant::fromValue(m_profileList.at(index.row()));
    }
    return QVariant();
}

Qt::ItemFlags ZAboutApplicationComponentModel::flags(const QModelIndex &index) const
{
    if (index.isValid()) {
        return Qt::ItemIsEnabled;
    }
    return QAbstractListModel::flags(index) | Qt::ItemIsSelectable;
}
} // namespace VeskoPrivate
