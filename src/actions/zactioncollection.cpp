/*
 * Registers actions under names and keeps a list in insertion order beside a name index, both held
 * in the private object and changed together. Registration settles the name first, then replaces
 * another holder of it, stores the action, hooks up its signals and finally announces it. An
 * action leaves by being taken out or by being destroyed; both paths go through the private
 * unlistAction(), which also informs the categories, before removed() and changed() are emitted.
 * Default shortcuts travel as properties on the action, and saving or loading compares the current
 * shortcuts with them. Triggered and hovered signals are relayed once somebody has connected to
 * the collection's own signals.
 */
#include "zactioncollection.h"
#include "zactioncollection_p.h"

#include "zvelmclient.h"
#include "zvelmdebug_p.h"
#include "zvelmdocument_p.h"
#include "zvelmfactory.h"

#include <zauthorized.h>
#include <zconfiggroup.h>
#include <zsharedconfig.h>

#include <QActionGroup>
#include <QCoreApplication>
#include <QDomDocument>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QWidget>

QList<ZActionCollection *> ZActionCollectionPrivate::s_allCollections;
// Null until something installs it, which is why unlistAction() tests it before calling. Going
// through a function pointer leaves this code free of a direct call into the category class.
ZActionCollectionPrivate::CategoryRemovalHook ZActionCollectionPrivate::categoryRemovalHook = nullptr;

namespace
{
// Stored shortcuts use the portable form because it does not depend on the user's language or
// platform, so a saved value can still be parsed after either changes. Two sequences Ctrl+S and F2
// become "Ctrl+S; F2"; an empty list becomes an empty string.
QString portableText(const QList<QKeySequence> &shortcuts)
{
    return QKeySequence::listToString(shortcuts, QKeySequence::PortableText);
}
} // namespace

// Works on the pointer value alone and does not dereference the action, because actionDestroyed()
// calls it for an object whose QAction part is already gone. Returns false for an action that is
// not listed, which tells the callers to emit nothing.
bool ZActionCollectionPrivate::unlistAction(QAction *action)
{
    const int index = actions.indexOf(action);
    if (index == -1) {
        return false;
    }
    // by value rather than by object name: the name may have changed since registration
    for (auto it = actionByName.begin(); it != actionByName.end();) {
        if (it.value() == action) {
            it = actionByName.erase(it);
        } else {
            ++it;
        }
    }
    actions.removeAt(index);
    // Runs after both containers have let go of the action, so a category that looks back into the
    // collection no longer finds it. The hook may receive the address of a dying action and must
    // not dereference it.
    if (categoryRemovalHook) {
        categoryRemovalHook(q_ptr, action);
    }
    return true;
}

// Listeners of removed() get a pointer that serves only as a key on this path; reading the
// action's name or text there would touch destroyed state. The unlisting test keeps an action that
// has already left from being announced twice.
void ZActionCollectionPrivate::actionDestroyed(QObject *object)
{
    // the action is half destroyed: only its address may be used
    QAction *action = reinterpret_cast<QAction *>(object);
    if (!unlistAction(action)) {
        return;
    }
    Q_EMIT q_ptr->removed(action);
    Q_EMIT q_ptr->changed();
}

void ZActionCollectionPrivate::watchAction(QAction *action)
{
    ZActionCollection *q = q_ptr;
    // An action registered again under another name passes through here a second time. The old
    // connection has to go first, since Qt cannot detect duplicates for lambdas and the handler
    // would otherwise run twice. The collection is the context object, so the connection ends with
    // it.
    QObject::disconnect(action, &QObject::destroyed, q, nullptr);
    QObject::connect(action, &QObject::destroyed, q, [this](QObject *object) { actionDestroyed(object); });
}

// Merges the shortcuts into the client's existing document instead of building a new one, so that
// its other content is kept. The document is read by xmlFile() but saved to localXMLFile().
// Requires m_parentGUIClient to be set, which writeSettings() checks before calling.
void ZActionCollectionPrivate::writeVelmXML() const
{
    const ZVelmClient *client = m_parentGUIClient;
    qCDebug(ZVELM_LOG) << "xmlFile=" << client->xmlFile();

    const QString text = ZVelmFactory::readConfigFile(client->xmlFile(), q_ptr->componentName());
    QDomDocument document;
    if (!VeskoPrivate::parseDocument(document, text)) {
        // writing would replace the user's document by one holding only shortcuts
        qCWarning(ZVELM_LOG).noquote() << "Not writing shortcuts into" << client->xmlFile()
                                       << ": the document could not be read";
        return;
    }
    QDomElement properties = ZVelmFactory::actionPropertiesElement(document);

    for (auto it = actionByName.cbegin(); it != actionByName.cend(); ++it) {
        const QString &name = it.key();
        QAction *action = it.value();
        if (!action) {
            continue;
        }
        // Such a name contains the action's address, as assigned in addAction(), and would not
        // match the same action in another run.
        if (name.startsWith(QLatin1String("unnamed-"))) {
            qCCritical(ZVELM_LOG).noquote().nospace()
                << "Skipped writing shortcut for action " << name << "(" << action->text() << ")!";
            continue;
        }
        const QList<QKeySequence> current = action->shortcuts();
        const QList<QKeySequence> defaults = ZActionCollection::defaultShortcuts(action);
        const bool same = current == defaults;
        qCDebug(ZVELM_LOG).noquote().nospace()
            << "name = " << name << " shortcut = " << portableText(current) << " def = " << portableText(defaults);

        // Only a shortcut that differs from the default needs an element. When the two are equal,
        // a null element means that nothing was recorded for the action, so there is nothing to
        // clean up.
        QDomElement element = ZVelmFactory::findActionByName(properties, name, !same);
        if (element.isNull()) {
            continue;
        }
        if (same) {
            element.removeAttribute(QStringLiteral("shortcut"));
            // Once the shortcut is gone, a single remaining attribute is taken to be the one that
            // identifies the action, so the element carries no information and is dropped. With
            // further attributes it stays, as those are other customizations of the same action.
            if (element.attributes().count() == 1) {
                properties.removeChild(element);
            }
        } else {
            // A cleared shortcut is recorded too: with the default Ctrl+K and no current shortcut
            // the lists differ, and the attribute is written as an empty string.
            element.setAttribute(QStringLiteral("shortcut"), portableText(current));
        }
    }

    ZVelmFactory::saveConfigFile(document, client->localXMLFile(), q_ptr->componentName());
    // the next build must read the saved file, not the cached copy
    const_cast<ZVelmClient *>(client)->setVelmBuildDocument(QDomDocument());
}

ZActionCollection::ZActionCollection(QObject *parent, const QString &componentName)
    : QObject(parent)
    , d_ptr(new ZActionCollectionPrivate(this))
{
    // Entered at construction and taken out in the destructor, so the process-wide list holds no
    // dangling collection.
    ZActionCollectionPrivate::s_allCollections.append(this);
    setComponentName(componentName);
}

ZActionCollection::ZActionCollection(const ZVelmClient *parent, ClientOwned)
    : QObject(nullptr)
    , d_ptr(new ZActionCollectionPrivate(this))
{
    ZActionCollectionPrivate::s_allCollections.append(this);
    d_ptr->m_parentGUIClient = parent;
    // Copied as it is, without the fallback to the application's name that setComponentName()
    // applies to an empty name.
    d_ptr->m_componentName = parent->componentName();
}

ZActionCollection::~ZActionCollection()
{
    ZActionCollectionPrivate::s_allCollections.removeAll(this);
}

// The reference is to the live list, which changes when a collection is created or destroyed. Copy
// it before a loop whose body may do either.
const QList<ZActionCollection *> &ZActionCollection::allCollections()
{
    return ZActionCollectionPrivate::s_allCollections;
}

void ZActionCollection::clear()
{
    Q_D(ZActionCollection);
    // The name index goes first, so slots reacting to the deletions below can no longer look up a
    // doomed action by name. The loop then runs over a copy, because each deletion shortens
    // d->actions through unlistAction().
    d->actionByName.clear();
    // each deletion goes through the destroyed path, which unlists and signals
    const QList<QAction *> actions = d->actions;
    for (QAction *action : actions) {
        // an action may own others of the list (a submenu its entries): those are gone already
        if (d->actions.contains(action)) {
            // With the list holding a menu action and an entry owned by it, deleting the first
            // also destroys the second, whose destroyed signal unlists it. The check then skips
            // the second pointer instead of deleting it again.
            delete action;
        }
    }
    d->actions.clear();
}

void ZActionCollection::associateWidget(QWidget *widget) const
{
    Q_D(const ZActionCollection);
    if (!widget) {
        return;
    }
    const QList<QAction *> present = widget->actions();
    // Actions already on the widget are skipped, so they keep their position there. This is a
    // one-time copy: actions registered later do not reach the widget.
    for (QAction *action : d->actions) {
        if (!present.contains(action)) {
            widget->addAction(action);
        }
    }
}

void ZActionCollection::addAssociatedWidget(QWidget *widget)
{
    Q_D(ZActionCollection);
    if (!widget || d->associatedWidgets.contains(widget)) {
        return;
    }
    widget->addActions(d->actions);
    d->associatedWidgets.append(widget);
    // Drops the widget from the list when it dies, since addAction() and takeAction() call into
    // each listed widget. Only the address is used, as the QWidget part no longer exists when the
    // signal arrives.
    connect(widget, &QObject::destroyed, this,
        [d](QObject *object) { d->associatedWidgets.removeAll(reinterpret_cast<QWidget *>(object)); });
}

void ZActionCollection::removeAssociatedWidget(QWidget *widget)
{
    Q_D(ZActionCollection);
    if (!widget) {
        return;
    }
    // Done even for a widget that was not recorded, so this also undoes associateWidget().
    for (QAction *action : qAsConst(d->actions)) {
        widget->removeAction(action);
    }
    d->associatedWidgets.removeAll(widget);
    disconnect(widget, &QObject::destroyed, this, nullptr);
}

void ZActionCollection::clearAssociatedWidgets()
{
    Q_D(ZActionCollection);
    for (QWidget *widget : qAsConst(d->associatedWidgets)) {
        for (QAction *action : qAsConst(d->actions)) {
            widget->removeAction(action);
        }
        // Without this, the destroyed handler would stay connected, and associating the widget
        // again would add a second one.
        disconnect(widget, &QObject::destroyed, this, nullptr);
    }
    d->associatedWidgets.clear();
}

QList<QWidget *> ZActionCollection::associatedWidgets() const
{
    Q_D(const ZActionCollection);
    return d->associatedWidgets;
}

QString ZActionCollection::configGroup() const
{
    Q_D(const ZActionCollection);
    return d->configGroup;
}

void ZActionCollection::setConfigGroup(const QString &group)
{
    Q_D(ZActionCollection);
    d->configGroup = group;
}

bool ZActionCollection::configIsGlobal() const
{
    Q_D(const ZActionCollection);
    return d->configIsGlobal;
}

void ZActionCollection::setConfigGlobal(bool global)
{
    Q_D(ZActionCollection);
    d->configIsGlobal = global;
}

void ZActionCollection::readSettings(ZConfigGroup *config)
{
    Q_D(ZActionCollection);
    const ZConfigGroup group = config ? *config : ZConfigGroup(ZSharedConfig::openConfig(), configGroup());
    // A group without entries leaves the current shortcuts alone. With at least one entry the
    // group counts as complete: if it holds only "save", the action "open" is put back to its
    // defaults.
    if (group.keyList().isEmpty()) {
        return;
    }
    for (auto it = d->actionByName.cbegin(); it != d->actionByName.cend(); ++it) {
        QAction *action = it.value();
        // Entries for actions with fixed shortcuts are ignored, even if the configuration contains
        // one. writeSettings() skips the same actions.
        if (!action || !isShortcutsConfigurable(action)) {
            continue;
        }
        const QString entry = group.readEntry(it.key(), QString());
        if (!entry.isEmpty()) {
            action->setShortcuts(QKeySequence::listFromString(entry, QKeySequence::PortableText));
        } else {
            action->setShortcuts(defaultShortcuts(action));
        }
    }
}

void ZActionCollection::writeSettings(ZConfigGroup *config, bool writeDefaults, QAction *oneAction) const
{
    Q_D(const ZActionCollection);
    // An explicit config takes precedence over the client's document, so a caller can export the
    // shortcuts elsewhere.
    if (!config && d->m_parentGUIClient && !d->m_parentGUIClient->xmlFile().isEmpty()) {
        d->writeVelmXML();
        return;
    }

    ZConfigGroup group = config ? *config : ZConfigGroup(ZSharedConfig::openConfig(), configGroup());
    const ZConfigBase::WriteConfigFlags flags
        = configIsGlobal() ? (ZConfigBase::Persistent | ZConfigBase::Global) : ZConfigBase::Persistent;

    QList<QPair<QString, QAction *>> written;
    if (oneAction) {
        // Looks the name up by action, because the entry must use the registered name and the
        // object name may have changed since. The object name serves only when the action is not
        // in the collection.
        const QString name = d->actionByName.key(oneAction, oneAction->objectName());
        written.append(qMakePair(name, oneAction));
    } else {
        for (auto it = d->actionByName.cbegin(); it != d->actionByName.cend(); ++it) {
            written.append(qMakePair(it.key(), it.value()));
        }
    }

    for (const auto &entry : qAsConst(written)) {
        const QString &name = entry.first;
        QAction *action = entry.second;
        if (!action) {
            continue;
        }
        if (name.startsWith(QLatin1String("unnamed-"))) {
            qCCritical(ZVELM_LOG).noquote().nospace()
                << "Skipped saving Shortcut for action without name " << action->text() << "!";
            continue;
        }
        if (!isShortcutsConfigurable(action)) {
            continue;
        }
        const bool same = action->shortcuts() == defaultShortcuts(action);
        const bool hasEntry = !group.readEntry(name, QString()).isEmpty();
        // With the default Ctrl+S and the current shortcut Ctrl+D, "Ctrl+D" is written. Back at
        // Ctrl+S, an existing entry is deleted so that the action follows its default again, and
        // without an entry nothing is touched. With writeDefaults, "Ctrl+S" itself is written.
        if (writeDefaults || !same) {
            QString value = portableText(action->shortcuts());
            if (value.isEmpty()) {
                // an empty entry would mean "use the default" when read back
                value = QStringLiteral("none");
            }
            qCDebug(ZVELM_LOG).noquote().nospace() << "\twriting " << name << " = " << value;
            group.writeEntry(name, value, flags);
        } else if (hasEntry) {
            qCDebug(ZVELM_LOG).noquote().nospace() << "\tremoving " << name << " because == default";
            group.deleteEntry(name, flags);
        }
    }
    // Flushes the changes once for the whole batch rather than after each entry.
    group.sync();
}

void ZActionCollection::importGlobalShortcuts(ZConfigGroup *config)
{
    Q_UNUSED(config)
}

void ZActionCollection::exportGlobalShortcuts(ZConfigGroup *config, bool writeDefaults) const
{
    Q_UNUSED(config)
    Q_UNUSED(writeDefaults)
}

int ZActionCollection::count() const
{
    Q_D(const ZActionCollection);
    return d->actions.count();
}

bool ZActionCollection::isEmpty() const
{
    return count() == 0;
}

QAction *ZActionCollection::action(int index) const
{
    Q_D(const ZActionCollection);
    return d->actions.value(index);
}

QAction *ZActionCollection::action(const QString &name) const
{
    Q_D(const ZActionCollection);
    if (name.isEmpty()) {
        return nullptr;
    }
    return d->actionByName.value(name);
}

QList<QAction *> ZActionCollection::actions() const
{
    Q_D(const ZActionCollection);
    return d->actions;
}

const QList<QAction *> ZActionCollection::actionsWithoutGroup() const
{
    Q_D(const ZActionCollection);
    QList<QAction *> result;
    for (QAction *action : d->actions) {
        // Membership in a non-exclusive group does not exclude an action; only exclusive groups
        // do.
        if (!action->actionGroup() || !action->actionGroup()->isExclusive()) {
            result.append(action);
        }
    }
    return result;
}

const QList<QActionGroup *> ZActionCollection::actionGroups() const
{
    Q_D(const ZActionCollection);
    QList<QActionGroup *> result;
    for (QAction *action : d->actions) {
        QActionGroup *group = action->actionGroup();
        // Groups appear in the order in which their first action was registered.
        if (group && !result.contains(group)) {
            result.append(group);
        }
    }
    return result;
}

void ZActionCollection::setComponentName(const QString &componentName)
{
    Q_D(ZActionCollection);
    // The fallback is resolved now, so a later change of the application's name is not picked up.
    // Actions registered earlier keep the "componentName" property they were given in addAction().
    d->m_componentName = componentName.isEmpty() ? QCoreApplication::applicationName() : componentName;
}

QString ZActionCollection::componentName() const
{
    Q_D(const ZActionCollection);
    return d->m_componentName;
}

void ZActionCollection::setComponentDisplayName(const QString &displayName)
{
    Q_D(ZActionCollection);
    d->m_componentDisplayName = displayName;
}

QString ZActionCollection::componentDisplayName() const
{
    Q_D(const ZActionCollection);
    // Unlike the component name, the fallbacks are evaluated at each call, so a display name the
    // application sets later still takes effect.
    if (!d->m_componentDisplayName.isEmpty()) {
        return d->m_componentDisplayName;
    }
    if (!QGuiApplication::applicationDisplayName().isEmpty()) {
        return QGuiApplication::applicationDisplayName();
    }
    return QCoreApplication::applicationName();
}

const ZVelmClient *ZActionCollection::parentGUIClient() const
{
    Q_D(const ZActionCollection);
    return d->m_parentGUIClient;
}

// The steps depend on their order: the final name is needed for the duplicate check and the
// authorization, and the previous holder of the name must be gone before the action is stored.
// Signals come last, so that slots find the action fully registered.
QAction *ZActionCollection::addAction(const QString &name, QAction *action)
{
    Q_D(ZActionCollection);
    if (!action) {
        return nullptr;
    }

    const QString objectName = action->objectName();
    QString indexName = name;
    if (indexName.isEmpty()) {
        indexName = objectName;
    } else {
        if (!objectName.isEmpty() && objectName != indexName) {
            qCDebug(ZVELM_LOG).noquote().nospace()
                << "Registering action " << objectName << " under new name " << indexName;
        }
        action->setObjectName(indexName);
    }
    if (indexName.isEmpty()) {
        // The address makes the name unique among live actions but not stable between runs, so
        // both ways of saving skip names with this prefix.
        indexName = QString::asprintf("unnamed-%p", static_cast<void *>(action));
        action->setObjectName(indexName);
    }

    // Registering the same pair again changes nothing and emits no signals.
    if (d->actionByName.value(indexName) == action) {
        return action;
    }

    if (!ZAuthorized::authorizeAction(indexName)) {
        // still registered, so that documents and lookups find it, but inert
        action->setEnabled(false);
        action->setVisible(false);
        // Blocking the signals means that even a trigger() from code reaches no connected slot.
        action->blockSignals(true);
    }

    if (QAction *previous = d->actionByName.value(indexName)) {
        // Only removed from the collection, not deleted, so pointers held elsewhere stay valid.
        // Its removed() and changed() are emitted before the inserted() of the new action.
        takeAction(previous);
    }

    // Searched only now because takeAction() may have shortened the list. Registering c of [a, b,
    // c] under b's name first leaves [a, c], so the index is 1 and not 2; c is then taken out and
    // appended again. Such a move emits inserted() but no removed().
    const int oldIndex = d->actions.indexOf(action);
    if (oldIndex != -1) {
        d->actionByName.remove(d->actionByName.key(action));
        d->actions.removeAt(oldIndex);
    }

    d->actionByName.insert(indexName, action);
    d->actions.append(action);

    for (QWidget *widget : qAsConst(d->associatedWidgets)) {
        widget->addAction(action);
    }

    d->watchAction(action);

    // Lets code that holds only the action find its component. The display name is stored as set,
    // possibly empty, without the fallbacks of componentDisplayName().
    action->setProperty("componentName", d->m_componentName);
    action->setProperty("componentDisplayName", d->m_componentDisplayName);

    // Late arrivals need the relay too once connectNotify() has switched it on. UniqueConnection
    // covers an action that is registered again under another name.
    if (d->connectHovered) {
        connect(action, &QAction::hovered, this, &ZActionCollection::slotActionHovered, Qt::UniqueConnection);
    }
    if (d->connectTriggered) {
        connect(action, &QAction::triggered, this, &ZActionCollection::slotActionTriggered, Qt::UniqueConnection);
    }

    Q_EMIT inserted(action);
    Q_EMIT changed();
    return action;
}

QAction *ZActionCollection::addAction(
    ZStandardAction::StandardAction actionType, const QObject *receiver, const char *member)
{
    // the standard action registers itself here, under its standard name
    return ZStandardAction::create(actionType, receiver, member, this);
}

QAction *ZActionCollection::addAction(
    ZStandardAction::StandardAction actionType, const QString &name, const QObject *receiver, const char *member)
{
    // Created without a parent so that it does not register itself here under its standard name.
    // It is adopted and named by hand instead.
    QAction *action = ZStandardAction::create(actionType, receiver, member, nullptr);
    if (!action) {
        return nullptr;
    }
    action->setParent(this);
    action->setObjectName(name);
    return addAction(name, action);
}

QAction *ZActionCollection::addAction(const QString &name, const QObject *receiver, const char *member)
{
    QAction *action = new QAction(this);
    if (receiver && member) {
        // Connected before the registration, so the receiver is already in place when inserted()
        // is emitted, and it is called ahead of the collection's own relay of the signal.
        connect(action, SIGNAL(triggered(bool)), receiver, member);
    }
    return addAction(name, action);
}

void ZActionCollection::addActions(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        addAction(action->objectName(), action);
    }
}

void ZActionCollection::removeAction(QAction *action)
{
    // takeAction() has cut the connections to the collection, so the deletion does not announce
    // the removal a second time. For an action that is not in the collection it returns null, and
    // nothing is deleted.
    delete takeAction(action);
}

QAction *ZActionCollection::takeAction(QAction *action)
{
    Q_D(ZActionCollection);
    if (!d->unlistAction(action)) {
        return nullptr;
    }
    for (QWidget *widget : qAsConst(d->associatedWidgets)) {
        widget->removeAction(action);
    }
    // Cuts the destroyed handler and the hovered and triggered relays together. Doing this before
    // the signals means that a slot which registers the action here again keeps its new
    // connections.
    action->disconnect(this);
    Q_EMIT removed(action);
    Q_EMIT changed();
    return action;
}

QKeySequence ZActionCollection::defaultShortcut(QAction *action)
{
    const QList<QKeySequence> shortcuts = defaultShortcuts(action);
    return shortcuts.isEmpty() ? QKeySequence() : shortcuts.first();
}

QList<QKeySequence> ZActionCollection::defaultShortcuts(QAction *action)
{
    if (!action) {
        return {};
    }
    return action->property("defaultShortcuts").value<QList<QKeySequence>>();
}

// An empty sequence is stored as a list with one empty entry, which does not compare equal to an
// empty list.
void ZActionCollection::setDefaultShortcut(QAction *action, const QKeySequence &shortcut)
{
    setDefaultShortcuts(action, QList<QKeySequence>() << shortcut);
}

void ZActionCollection::setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
{
    if (!action) {
        return;
    }
    // Overwrites the current shortcuts as well, so defaults have to be declared before
    // readSettings(); declared afterwards, they would replace what the user configured.
    action->setShortcuts(shortcuts);
    action->setProperty("defaultShortcuts", QVariant::fromValue(shortcuts));
}

bool ZActionCollection::isShortcutsConfigurable(QAction *action)
{
    if (!action) {
        return false;
    }
    // An absent property yields an invalid variant and counts as configurable, so only exceptions
    // need marking.
    const QVariant value = action->property("isShortcutConfigurable");
    return value.isValid() ? value.toBool() : true;
}

void ZActionCollection::setShortcutsConfigurable(QAction *action, bool configurable)
{
    if (action) {
        action->setProperty("isShortcutConfigurable", configurable);
    }
}

// Keeps the relay off until it is wanted, so that a collection nobody listens to has no hover or
// trigger connections. The two flags are raised separately, stay raised after listeners
// disconnect, and tell addAction() to connect new actions as well.
void ZActionCollection::connectNotify(const QMetaMethod &signal)
{
    Q_D(ZActionCollection);
    if (d->connectHovered && d->connectTriggered) {
        return;
    }
    if (signal == QMetaMethod::fromSignal(&ZActionCollection::actionHighlighted)
        || signal == QMetaMethod::fromSignal(&ZActionCollection::actionHovered)) {
        if (!d->connectHovered) {
            d->connectHovered = true;
            for (QAction *action : qAsConst(d->actions)) {
                connect(action, &QAction::hovered, this, &ZActionCollection::slotActionHovered, Qt::UniqueConnection);
            }
        }
    } else if (signal == QMetaMethod::fromSignal(&ZActionCollection::actionTriggered)) {
        if (!d->connectTriggered) {
            d->connectTriggered = true;
            for (QAction *action : qAsConst(d->actions)) {
                connect(
                    action, &QAction::triggered, this, &ZActionCollection::slotActionTriggered, Qt::UniqueConnection);
            }
        }
    }
    QObject::connectNotify(signal);
}

void ZActionCollection::slotActionTriggered()
{
    // Outside a signal delivery sender() is null, so a direct call emits nothing.
    if (QAction *action = qobject_cast<QAction *>(sender())) {
        Q_EMIT actionTriggered(action);
    }
}

void ZActionCollection::slotActionHighlighted()
{
    // A plain call keeps sender() pointing at the action that started the delivery, so the relay
    // works the same from here.
    slotActionHovered();
}

void ZActionCollection::slotActionHovered()
{
    if (QAction *action = qobject_cast<QAction *>(sender())) {
        Q_EMIT actionHighlighted(action);
        Q_EMIT actionHovered(action);
    }
}
