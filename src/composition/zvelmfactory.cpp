#include "zvelmfactory.h"
#include "zvelmfactory_p.h"

#include "zvelmbuilder.h"
#include "zvelmclient.h"
#include "zvelmdebug_p.h"
#include "zvelmdocument_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace
{
QString effectiveComponentName(const QString &componentName)
{
    return componentName.isEmpty() ? QCoreApplication::applicationName() : componentName;
}

bool isAbsolute(const QString &fileName)
{
    // resource paths (":/...") count as absolute, like files given with a full path
    return !QDir::isRelativePath(fileName);
}
} // namespace

ZVelmFactory::ZVelmFactory(ZVelmBuilder *builder, QObject *parent)
    : QObject(parent)
    , d_ptr(new ZVelmFactoryPrivate(this, builder))
{ }

ZVelmFactory::~ZVelmFactory()
{
    Q_D(ZVelmFactory);
    const QList<ZVelmClient *> clients = d->clients;
    for (ZVelmClient *client : clients) {
        client->setFactory(nullptr);
    }
}

QString ZVelmFactory::readConfigFile(const QString &filename, const QString &componentName)
{
    const QString component = effectiveComponentName(componentName);
    QString path;
    if (isAbsolute(filename)) {
        path = filename;
    } else {
        path = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation, QLatin1String("zvelm5/") + component + QLatin1Char('/') + filename);
        if (!QFile::exists(path)) {
            path = QLatin1String(":/zvelm5/") + component + QLatin1Char('/') + filename;
        }
        bool deprecated = false;
        if (!QFile::exists(path)) {
            path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, component + QLatin1Char('/') + filename);
            deprecated = !path.isEmpty();
        }
        if (!QFile::exists(path)) {
            path = QStandardPaths::locate(QStandardPaths::GenericDataLocation, filename);
            deprecated = !path.isEmpty();
        }
        if (deprecated) {
            qCWarning(ZVELM_LOG).noquote()
                << "ZVELM file found at deprecated location" << path
                << "-- please use ${VESKO_INSTALL_ZVELM5DIR} to install these files instead.";
        }
    }

    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCCritical(ZVELM_LOG).noquote() << "No such XML file" << filename;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

bool ZVelmFactory::saveConfigFile(const QDomDocument &doc, const QString &filename, const QString &componentName)
{
    const QString component = effectiveComponentName(componentName);
    QString path = filename;
    if (!filename.isEmpty() && QDir::isRelativePath(filename)) {
        path = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/zvelm5/")
            + component + QLatin1Char('/') + filename;
    }
    // written as a whole and renamed into place: a failed save keeps the old file
    if (!VeskoPrivate::writeFileAtomically(path, doc.toString(1).toUtf8())) {
        qCCritical(ZVELM_LOG).noquote() << "Could not write to" << filename;
        return false;
    }
    return true;
}

QDomElement ZVelmFactory::actionPropertiesElement(QDomDocument &doc)
{
    const QString scheme = VeskoPrivate::currentShortcutSchemeName();
    QDomElement root = doc.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(QLatin1String("ActionProperties"), Qt::CaseInsensitive) == 0
            && e.attribute(QStringLiteral("scheme"), QStringLiteral("Default")) == scheme) {
            return e;
        }
    }
    if (root.isNull()) {
        return QDomElement();
    }
    QDomElement element = doc.createElement(QStringLiteral("ActionProperties"));
    element.setAttribute(QStringLiteral("scheme"), scheme);
    root.appendChild(element);
    return element;
}

QDomElement ZVelmFactory::findActionByName(QDomElement &elem, const QString &sName, bool create)
{
    for (QDomNode it = elem.firstChild(); !it.isNull(); it = it.nextSibling()) {
        QDomElement e = it.toElement();
        if (e.attribute(QStringLiteral("name")) == sName) {
            return e;
        }
    }
    if (create && !elem.isNull()) {
        QDomElement act = elem.ownerDocument().createElement(QStringLiteral("Action"));
        act.setAttribute(QStringLiteral("name"), sName);
        elem.appendChild(act);
        return act;
    }
    return QDomElement();
}

// The members below are a minimal stand-in until the container tree lands:
// they keep the client bookkeeping consistent but build nothing.

void ZVelmFactory::addClient(ZVelmClient *client)
{
    Q_D(ZVelmFactory);
    if (!client || client->factory() == this) {
        return;
    }
    if (ZVelmFactory *other = client->factory()) {
        other->removeClient(client);
    }
    Q_EMIT makingChanges(true);
    if (!d->clients.contains(client)) {
        d->clients.append(client);
    }
    client->beginXMLPlug(d->builder ? d->builder->widget() : nullptr);
    client->setFactory(this);
    client->endXMLPlug();
    Q_EMIT clientAdded(client);
    const QList<ZVelmClient *> children = client->childClients();
    for (ZVelmClient *child : children) {
        addClient(child);
    }
    Q_EMIT makingChanges(false);
}

void ZVelmFactory::removeClient(ZVelmClient *client)
{
    Q_D(ZVelmFactory);
    if (!client || client->factory() != this) {
        return;
    }
    Q_EMIT makingChanges(true);
    d->clients.removeAll(client);
    const QList<ZVelmClient *> children = client->childClients();
    for (ZVelmClient *child : children) {
        removeClient(child);
    }
    client->setFactory(nullptr);
    client->prepareXMLUnplug(d->builder ? d->builder->widget() : nullptr);
    Q_EMIT makingChanges(false);
    Q_EMIT clientRemoved(client);
}

void ZVelmFactory::plugActionList(ZVelmClient *client, const QString &name, const QList<QAction *> &actionList)
{
    Q_UNUSED(client)
    Q_UNUSED(name)
    Q_UNUSED(actionList)
}

void ZVelmFactory::unplugActionList(ZVelmClient *client, const QString &name)
{
    Q_UNUSED(client)
    Q_UNUSED(name)
}

QList<ZVelmClient *> ZVelmFactory::clients() const
{
    Q_D(const ZVelmFactory);
    return d->clients;
}

QWidget *ZVelmFactory::container(const QString &containerName, ZVelmClient *client, bool useTagName)
{
    Q_UNUSED(containerName)
    Q_UNUSED(client)
    Q_UNUSED(useTagName)
    return nullptr;
}

QList<QWidget *> ZVelmFactory::containers(const QString &tagName)
{
    Q_UNUSED(tagName)
    return {};
}

void ZVelmFactory::reset() { }

void ZVelmFactory::resetContainer(const QString &containerName, bool useTagName)
{
    Q_UNUSED(containerName)
    Q_UNUSED(useTagName)
}

void ZVelmFactory::refreshActionProperties() { }

int ZVelmFactory::configureShortcuts(bool bAllowLetterShortcuts, bool bSaveSettings)
{
    Q_UNUSED(bAllowLetterShortcuts)
    Q_UNUSED(bSaveSettings)
    return 0;
}

void ZVelmFactory::showConfigureShortcutsDialog() { }

void ZVelmFactory::changeShortcutScheme(const QString &scheme)
{
    Q_UNUSED(scheme)
}

void ZVelmFactory::dropClient(ZVelmClient *client)
{
    Q_D(ZVelmFactory);
    d->clients.removeAll(client);
}
