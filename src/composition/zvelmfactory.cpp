/*
 * Merges the GUI descriptions of several clients into one tree of container records, and keeps the
 * shortcuts of their actions in step with the current scheme. Adding a client fills a context,
 * applies shortcuts and builds its containers; removing it saves container state into a build
 * document, which the next addition prefers to the loaded one. The context is shared by all these
 * steps, so the public calls push a copy, fill it and pop it again. Default shortcuts are
 * remembered on the actions before any scheme touches them. Static helpers find, save and edit the
 * XML files.
 */
#include "zvelmfactory.h"
#include "zvelmfactory_p.h"

#include "zactioncollection.h"
#include "zconfiggroup.h"
#include "zsharedconfig.h"
#include "zshortcutschemefiles_p.h"
#include "zshortcutsdialog.h"
#include "zvelmbuilder.h"
#include "zvelmbuildpass_p.h"
#include "zvelmclient.h"
#include "zvelmclient_p.h"
#include "zvelmdebug_p.h"
#include "zvelmdocument_p.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QKeySequence>
#include <QMetaProperty>
#include <QStandardPaths>

namespace
{
// An empty name stands for the running application, so reading and saving build the same path for
// it.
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

// Looks for a relative name in four places and takes the first hit. For "a.rc" and component "app"
// these are zvelm5/app/a.rc in the data directories, :/zvelm5/app/a.rc in the resources, then
// app/a.rc and a.rc in the data directories. A file on disk thus wins over the built-in one, and
// the last two places cause a warning.
QString ZVelmFactory::readConfigFile(const QString &filename, const QString &componentName)
{
    const QString component = effectiveComponentName(componentName);
    QString path;
    if (isAbsolute(filename)) {
        path = filename;
    } else {
        path = QStandardPaths::locate(
            QStandardPaths::GenericDataLocation, QLatin1String("zvelm5/") + component + QLatin1Char('/') + filename);
        // locate() returns an empty string when it finds nothing, and exists() is false for that,
        // so each further lookup runs only if the ones before it failed.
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
    // An unreadable file gives an empty string and a log entry; a file that is merely empty gives
    // an empty string without one.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        qCCritical(ZVELM_LOG).noquote() << "No such XML file" << filename;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

// A relative name goes to the user's writable data directory under zvelm5/, which is part of the
// first place readConfigFile() searches, so a saved copy takes precedence over an installed one.
// An empty name is passed on unchanged and refused by the writer.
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

// Returns the properties element of the current scheme, and adds an empty one to the document if
// there is none, so a mere lookup can change the document. An element without a scheme attribute
// counts as "Default". The tag is matched in any case, the scheme name exactly. A document without
// a root gives a null element.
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

// Compares only the name attribute and not the tag, so the first child with that name is returned
// whatever its kind. With create set, a missing entry is appended and returned; a null parent
// gives a null element.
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

using namespace VeskoPrivate;

namespace
{
// The first property holds the defaults an action had before any scheme was applied and is written
// once. The second holds the defaults of the scheme in force and changes with it.
const char s_rememberedDefault[] = "_z_DefaultShortcut";
const char s_defaultShortcuts[] = "defaultShortcuts";

// A variant that is invalid or cannot be converted gives an empty list.
QList<QKeySequence> keySequences(const QVariant &value)
{
    return value.value<QList<QKeySequence>>();
}
} // namespace

ZVelmFactoryPrivate::ZVelmFactoryPrivate(ZVelmFactory *q)
    : q_ptr(q)
    , root(std::make_unique<ContainerRecord>())
{ }

// Stores a copy and leaves the current values in place, so the builder and its tags stay at hand
// for the nested work.
void ZVelmFactoryPrivate::pushContext()
{
    contextStack.push_back(context);
}

void ZVelmFactoryPrivate::popContext()
{
    if (contextStack.empty()) {
        return;
    }
    context = contextStack.back();
    contextStack.pop_back();
}

// The lists are cleared when the client has no builder of its own, because the context is a copy
// and could still carry another client's tags.
void ZVelmFactoryPrivate::setClientBuilder(ZVelmClient *client)
{
    context.clientBuilder = client->clientBuilder();
    if (context.clientBuilder) {
        context.clientBuilderContainerTags = context.clientBuilder->containerTags();
        context.clientBuilderCustomTags = context.clientBuilder->customTags();
    } else {
        context.clientBuilderContainerTags.clear();
        context.clientBuilderCustomTags.clear();
    }
}

// Returns one entry per action at the same index, with empty entries for null actions. This must
// run before a scheme is applied, since applySchemeFile() overwrites the stored defaults that are
// captured here.
std::vector<ZVelmFactoryPrivate::RememberedShortcuts> ZVelmFactoryPrivate::rememberDefaultShortcuts(
    const QList<QAction *> &actions)
{
    // property lookups by name are costly for large windows: each is read once here and handed on
    std::vector<RememberedShortcuts> result(size_t(actions.size()));
    for (int i = 0; i < actions.size(); ++i) {
        QAction *action = actions.at(i);
        if (!action) {
            continue;
        }
        RememberedShortcuts &entry = result[size_t(i)];
        entry.remembered = action->property(s_rememberedDefault);
        entry.stored = action->property(s_defaultShortcuts);
        // Already remembered on an earlier call. Reading the defaults again now could pick up
        // those of a scheme file instead of the original ones.
        if (entry.remembered.isValid()) {
            continue;
        }
        const QList<QKeySequence> defaults = keySequences(entry.stored);
        const QList<QKeySequence> current = action->shortcuts();
        // The declared defaults win: with defaults Ctrl+S and current Ctrl+X, Ctrl+S is
        // remembered. With no defaults and current Ctrl+K, Ctrl+K is remembered and the misuse is
        // logged. With neither, an empty but valid list is kept, which still marks the action as
        // done.
        QList<QKeySequence> remembered = defaults;
        if (!current.isEmpty() && defaults.isEmpty()) {
            qCCritical(ZVELM_LOG) << "Shortcut for action " << action->objectName() << action->text()
                                  << "set with QAction::setShortcut()! Use ZActionCollection::setDefaultShortcut(s) "
                                     "instead.";
            remembered = current;
        }
        entry.remembered = QVariant::fromValue(remembered);
        action->setProperty(s_rememberedDefault, entry.remembered);
    }
    return result;
}

// Works in two layers: first the scheme's shortcuts, from its file or, for "Default", from the
// remembered ones, then the user's changes from the document. The context's client must be set, as
// both the file lookup and the search for actions use it. Entries of the remembered list, if
// given, must match the actions by index.
void ZVelmFactoryPrivate::applyActionProperties(
    const QList<QAction *> &actions, const QDomDocument &document, const std::vector<RememberedShortcuts> *remembered)
{
    const QString scheme = ShortcutSchemeFiles::currentSchemeName();
    if (scheme != QLatin1String("Default")) {
        applySchemeFile(scheme, actions);
    } else {
        for (int i = 0; i < actions.size(); ++i) {
            QAction *action = actions.at(i);
            if (!action) {
                continue;
            }
            // Without a prepared list, as in refreshActionProperties(), both values are read from
            // the action itself.
            const bool known = remembered && size_t(i) < remembered->size();
            const QVariant rememberedDefault = known ? remembered->at(size_t(i)).remembered : action->property(s_rememberedDefault);
            if (rememberedDefault.isValid()) {
                const QList<QKeySequence> defaults = keySequences(rememberedDefault);
                action->setShortcuts(defaults);
                // setting a dynamic property always sends an event: most actions already hold their defaults
                const QVariant stored = known ? remembered->at(size_t(i)).stored : action->property(s_defaultShortcuts);
                if (!stored.isValid() || keySequences(stored) != defaults) {
                    action->setProperty(s_defaultShortcuts, QVariant::fromValue(defaults));
                }
            } else {
                // Nothing was remembered for this action, so there is no default to return to and
                // shortcuts left by another scheme must go.
                action->setShortcuts(QList<QKeySequence>());
            }
        }
    }

    // The user's own shortcuts in the document override the scheme's active ones, not its defaults.
    const QDomElement root = document.documentElement();
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(QLatin1String("ActionProperties"), Qt::CaseInsensitive) == 0
            && e.attribute(QStringLiteral("scheme"), QStringLiteral("Default")) == scheme) {
            // Only the first element for the scheme is used. ActiveOnly leaves the stored defaults
            // alone, so an action can still be put back to them.
            applyPropertiesElement(e, ActiveOnly);
            break;
        }
    }
}

// Clears active and default shortcuts of the given actions first, so an action the scheme file
// does not mention ends up with none instead of keeping those of the previous scheme. The clearing
// also stands when no file is found or it cannot be opened.
void ZVelmFactoryPrivate::applySchemeFile(const QString &scheme, const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action) {
            action->setShortcuts(QList<QKeySequence>());
            action->setProperty(s_defaultShortcuts, QVariant::fromValue(QList<QKeySequence>()));
        }
    }

    ZVelmClient *client = context.client;
    const QString componentName = client ? client->componentName() : QCoreApplication::applicationName();
    // The client's own component is asked first and the application's scheme file is the fallback,
    // so a component can bring its own version of a scheme.
    QString fileName = ShortcutSchemeFiles::schemeFile(componentName, scheme);
    if (fileName.isEmpty()) {
        fileName = ShortcutSchemeFiles::applicationSchemeFile(scheme);
    }
    if (fileName.isEmpty()) {
        qCWarning(ZVELM_LOG) << componentName << ": shortcut scheme file not found:" << scheme << "after trying"
                             << QCoreApplication::applicationName() << "and" << componentName;
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    qCDebug(ZVELM_LOG) << componentName << ": found shortcut scheme XML" << fileName;
    QDomDocument document;
    // The result needs no check: a failed parse leaves the document null, its first properties
    // element is then null as well, and nothing is applied.
    VeskoPrivate::parseDocument(document, QString::fromUtf8(file.readAll()));
    const QDomElement properties = document.documentElement().firstChildElement(QStringLiteral("ActionProperties"));
    if (!properties.isNull()) {
        applyPropertiesElement(properties, AlsoDefault);
    }
}

// Finds each action through the context's client, so the entries can reach actions outside the
// list given to applyActionProperties(). Entries for actions the client does not know are skipped.
void ZVelmFactoryPrivate::applyPropertiesElement(const QDomElement &properties, PropertyApplyMode mode)
{
    if (!context.client) {
        return;
    }
    for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(QLatin1String("action"), Qt::CaseInsensitive) != 0) {
            continue;
        }
        QAction *action = context.client->action(e);
        if (!action) {
            continue;
        }
        const QDomNamedNodeMap attributes = e.attributes();
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            if (!attribute.isNull()) {
                applyProperty(action, attribute, mode);
            }
        }
    }
}

// Sets one action property from an XML attribute, converting the text to the property's type.
// "accel" is taken as another spelling of "shortcut", "name" only identifies the action, and
// "icon" is a theme icon name, not a value for setProperty().
void ZVelmFactoryPrivate::applyProperty(QAction *action, const QDomAttr &attribute, PropertyApplyMode mode)
{
    QString name = attribute.name();
    if (name.compare(QLatin1String("accel"), Qt::CaseInsensitive) == 0) {
        name = QStringLiteral("shortcut");
    }
    if (name.compare(QLatin1String("name"), Qt::CaseInsensitive) == 0) {
        return;
    }
    const QString value = attribute.value();
    if (name.compare(QLatin1String("icon"), Qt::CaseInsensitive) == 0) {
        action->setIcon(QIcon::fromTheme(value));
        return;
    }

    const QByteArray propertyName = name.toUtf8();
    const QMetaObject *meta = action->metaObject();
    const int index = meta->indexOfProperty(propertyName.constData());
    // A declared property gives its type through the meta object, a dynamic one through its
    // present value. A name that is neither has no known type and is passed on as a string.
    const int type = index >= 0 ? meta->property(index).userType() : action->property(propertyName).userType();

    if (type == QMetaType::QKeySequence) {
        // One attribute can hold several shortcuts separated by a semicolon and a space: "Ctrl+S;
        // Ctrl+Shift+S" gives two sequences. The portable form does not depend on the user's
        // language.
        const QList<QKeySequence> shortcuts = QKeySequence::listFromString(value, QKeySequence::PortableText);
        // A global shortcut belongs to the desktop, never to the action's own shortcuts.
        if (name != QLatin1String("globalShortcut")) {
            action->setShortcuts(shortcuts);
        }
        if (mode == AlsoDefault) {
            action->setProperty(s_defaultShortcuts, QVariant::fromValue(shortcuts));
        }
        return;
    }

    QVariant propertyValue;
    // Text that is not a number becomes 0. Other types are left to setProperty(), which converts
    // the string itself: "false" for a bool property gives false.
    if (type == QMetaType::Int) {
        propertyValue = value.toInt();
    } else if (type == QMetaType::UInt) {
        propertyValue = value.toUInt();
    } else {
        propertyValue = value;
    }
    if (!action->setProperty(propertyName.constData(), propertyValue)) {
        qCWarning(ZVELM_LOG).nospace().noquote() << "Error: Unknown action property " << name << " will be ignored!";
    }
}

ZVelmFactory::ZVelmFactory(ZVelmBuilder *builder, QObject *parent)
    : QObject(parent)
    , d_ptr(new ZVelmFactoryPrivate(this))
{
    Q_D(ZVelmFactory);
    VeskoPrivate::initResources();
    // The builder and its tags are kept in the base context, from which each pushed copy takes
    // them. A factory without a builder is allowed, so later uses test for null.
    d->context.builder = builder;
    if (builder) {
        d->context.builderContainerTags = builder->containerTags();
        d->context.builderCustomTags = builder->customTags();
    }
}

ZVelmFactory::~ZVelmFactory()
{
    Q_D(ZVelmFactory);
    // Clients can outlive the factory, so their pointers back to it are cleared; no containers are
    // dismantled here.
    for (ZVelmClient *client : qAsConst(d->clients)) {
        client->setFactory(nullptr);
    }
    // the records go with the private data; the widgets stay
}

QList<ZVelmClient *> ZVelmFactory::clients() const
{
    Q_D(const ZVelmFactory);
    return d->clients;
}

// Plugs a client and then its children into the GUI. A client that is already here is ignored, and
// one that belongs to another factory is removed from there first, so it is never in two at once.
void ZVelmFactory::addClient(ZVelmClient *client)
{
    Q_D(ZVelmFactory);
    if (!client || client->factory() == this) {
        return;
    }
    if (ZVelmFactory *other = client->factory()) {
        other->removeClient(client);
    }
    if (d->isIdle()) {
        Q_EMIT makingChanges(true);
    }

    d->pushContext();
    d->context.client = client;
    // The client learns its factory only after the build, so a nested call for the same client
    // would pass the test at the top; this check keeps the list free of duplicates.
    if (!d->clients.contains(client)) {
        d->clients.append(client);
    }

    ZVelmBuilder *builder = d->context.builder;
    client->beginXMLPlug(builder ? builder->widget() : nullptr);

    // The build document carries container state saved when the client was last removed.
    QDomDocument document = client->velmBuildDocument();
    // A client that has no saved build document, such as one plugged for the first time, is built
    // from its loaded document.
    if (document.documentElement().isNull()) {
        document = client->domDocument();
    }

    d->root->index = -1;
    const QDomElement rootElement = document.documentElement();
    d->context.clientName = rootElement.attribute(QStringLiteral("name"));
    d->setClientBuilder(client);

    const QList<QAction *> actions = client->actionCollection()->actions();
    // The order matters: remember the original defaults, apply the scheme over them, then build
    // containers from actions that already have their shortcuts.
    const std::vector<ZVelmFactoryPrivate::RememberedShortcuts> remembered = d->rememberDefaultShortcuts(actions);
    if (!document.isNull()) {
        d->applyActionProperties(actions, document, &remembered);
    }

    BuildPass(d->context, d->root.get()).build(rootElement);

    client->setFactory(this);
    if (builder) {
        builder->finalizeGUI(d->context.client);
    }

    d->context.clear();
    client->endXMLPlug();
    d->popContext();

    Q_EMIT clientAdded(client);

    // Children follow once the parent's containers exist and its context is popped. Each goes
    // through the full sequence with a context of its own.
    const QList<ZVelmClient *> children = client->childClients();
    for (ZVelmClient *child : children) {
        addClient(child);
    }

    if (d->isIdle()) {
        Q_EMIT makingChanges(false);
    }
}

// Undoes addClient() in reverse: children leave before their parent, whose containers may hold
// theirs. A client of another factory, or of none, is ignored.
void ZVelmFactory::removeClient(ZVelmClient *client)
{
    Q_D(ZVelmFactory);
    if (!client || client->factory() != this) {
        return;
    }
    if (d->isIdle()) {
        Q_EMIT makingChanges(true);
    }

    d->clients.removeAll(client);
    const QList<ZVelmClient *> children = client->childClients();
    for (ZVelmClient *child : children) {
        removeClient(child);
    }

    d->pushContext();
    d->context.client = client;
    d->context.clientName = client->domDocument().documentElement().attribute(QStringLiteral("name"));
    d->setClientBuilder(client);

    client->setFactory(nullptr);

    // Container state is saved into a copy, never into the loaded document itself.
    QDomDocument buildDocument = client->velmBuildDocument();
    if (buildDocument.documentElement().isNull()) {
        buildDocument = client->domDocument().cloneNode(true).toDocument();
        client->setVelmBuildDocument(buildDocument);
        // Read back so that the state written below goes into the document the client now holds,
        // where the next addClient() will find it.
        buildDocument = client->velmBuildDocument();
    }
    QDomElement rootElement = buildDocument.documentElement();
    d->root->dismantle(rootElement, d->context);

    d->context.clear();
    ZVelmBuilder *builder = d->context.builder;
    client->prepareXMLUnplug(builder ? builder->widget() : nullptr);
    d->popContext();

    if (d->isIdle()) {
        Q_EMIT makingChanges(false);
    }
    // Sent after makingChanges(false), whereas clientAdded comes before it. Children report their
    // removal earlier than the parent, because they were removed inside this call.
    Q_EMIT clientRemoved(client);
}

// Unlike removeClient(), this uses the pointer only for comparison in the list, saves no container
// state and sends no signals.
void ZVelmFactory::dropClient(ZVelmClient *client)
{
    Q_D(ZVelmFactory);
    d->clients.removeAll(client);
    // The client is going away: nothing may point at it any more, or a later reset or
    // removal would touch a destroyed object. Its actions stay where they were.
    d->root->forgetClient(client);
}

// Plugs actions supplied at run time into the place named in the client's description. They then
// get remembered defaults and scheme shortcuts just as the client's own collection does in
// addClient().
void ZVelmFactory::plugActionList(ZVelmClient *client, const QString &name, const QList<QAction *> &actionList)
{
    Q_D(ZVelmFactory);
    if (!client) {
        return;
    }
    d->pushContext();
    d->context.client = client;
    d->context.actionListName = name;
    d->context.actionList = actionList;
    const QDomDocument document = client->domDocument();
    d->context.clientName = document.documentElement().attribute(QStringLiteral("name"));

    d->root->plugActionList(d->context);

    const std::vector<ZVelmFactoryPrivate::RememberedShortcuts> remembered = d->rememberDefaultShortcuts(actionList);
    d->applyActionProperties(actionList, document, &remembered);

    d->context.clear();
    d->popContext();
}

void ZVelmFactory::unplugActionList(ZVelmClient *client, const QString &name)
{
    Q_D(ZVelmFactory);
    if (!client) {
        return;
    }
    d->pushContext();
    d->context.client = client;
    d->context.actionListName = name;
    d->context.clientName = client->domDocument().documentElement().attribute(QStringLiteral("name"));

    d->root->unplugActionList(d->context);

    d->context.clear();
    d->popContext();
}

// The name is also kept in the private data while the search runs and cleared afterwards. Returns
// null when no record matches.
QWidget *ZVelmFactory::container(const QString &containerName, ZVelmClient *client, bool useTagName)
{
    Q_D(ZVelmFactory);
    d->pushContext();
    d->containerName = containerName;
    d->context.client = client;
    ContainerRecord *record = d->root->findContainer(containerName, useTagName, client);
    d->containerName.clear();
    d->popContext();
    return record ? record->container.data() : nullptr;
}

QList<QWidget *> ZVelmFactory::containers(const QString &tagName)
{
    Q_D(ZVelmFactory);
    QList<QWidget *> result;
    d->root->collectContainers(tagName, result);
    return result;
}

void ZVelmFactory::reset()
{
    Q_D(ZVelmFactory);
    // The owners must be detached while the child records still exist. The root record and the
    // client list stay, so the factory can be used again.
    d->root->detachOwners();
    d->root->children.clear();
}

void ZVelmFactory::resetContainer(const QString &containerName, bool useTagName)
{
    Q_D(ZVelmFactory);
    if (containerName.isEmpty()) {
        return;
    }
    ContainerRecord *record = d->root->findForReset(containerName, useTagName);
    // A record is removed through its parent, so one without a parent is left alone.
    if (record && record->parent) {
        record->parent->removeChild(record);
    }
}

// Applies the current scheme to the clients again without rebuilding containers. The client is set
// straight in the context, with no push, and is cleared at the end so that no stale pointer
// remains.
void ZVelmFactory::refreshActionProperties()
{
    Q_D(ZVelmFactory);
    const QList<ZVelmClient *> clients = d->clients;
    for (ZVelmClient *client : clients) {
        d->context.client = client;
        QDomDocument document = client->velmBuildDocument();
        // With no saved build document the XML is loaded again, so shortcut changes stored since
        // the last load take effect.
        if (document.documentElement().isNull()) {
            client->reloadXML();
            document = client->domDocument();
        }
        d->applyActionProperties(client->actionCollection()->actions(), document);
    }
    d->context.client = nullptr;
}

void ZVelmFactory::changeShortcutScheme(const QString &scheme)
{
    qCDebug(ZVELM_LOG) << "Changing shortcut scheme to" << scheme;
    ZConfigGroup group(ZSharedConfig::openConfig(QString(), ZConfig::FullConfig, QStandardPaths::GenericConfigLocation),
        QStringLiteral("Shortcut Schemes"));
    group.writeEntry(QStringLiteral("Current Scheme"), scheme);
    // The new name must be stored before the refresh, which is not handed the scheme but looks up
    // the current one itself.
    group.sync();
    refreshActionProperties();
}

int ZVelmFactory::configureShortcuts(bool bAllowLetterShortcuts, bool bSaveSettings)
{
    auto *dlg = new ZShortcutsDialog(ZShortcutsEditor::AllActionTypes,
                                     bAllowLetterShortcuts ? ZShortcutsEditor::AllowLetterShortcuts
                                                           : ZShortcutsEditor::DisallowLetterShortcuts,
                                     qobject_cast<QWidget *>(parent()));
    const QList<ZVelmClient *> clients = d_ptr->clients;
    for (ZVelmClient *client : clients) {
        if (client) {
            qCDebug(ZVELM_LOG) << "Adding collection from client" << client->componentName() << "with"
                               << client->actionCollection()->count() << "actions";
            dlg->addCollection(client->actionCollection(), client->componentName());
        }
    }
    // Connected before configure() runs, so a save made during that call is passed on as well.
    connect(dlg, &ZShortcutsDialog::saved, this, &ZVelmFactory::shortcutsSaved);
    // the dialog is ours alone: it goes when it is closed
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    return dlg->configure(bSaveSettings);
}

// Works like configureShortcuts(), but keeps the dialog's own choice on letter shortcuts, always
// saves and returns no result.
void ZVelmFactory::showConfigureShortcutsDialog()
{
    auto *dlg = new ZShortcutsDialog(qobject_cast<QWidget *>(parent()));
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    const QList<ZVelmClient *> clients = d_ptr->clients;
    for (ZVelmClient *client : clients) {
        if (client) {
            qCDebug(ZVELM_LOG) << "Adding collection from client" << client->componentName() << "with"
                               << client->actionCollection()->count() << "actions";
            dlg->addCollection(client->actionCollection(), client->componentName());
        }
    }
    connect(dlg, &ZShortcutsDialog::saved, this, &ZVelmFactory::shortcutsSaved);
    dlg->configure(true);
}
