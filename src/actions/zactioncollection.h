#ifndef ZACTIONCOLLECTION_H
#define ZACTIONCOLLECTION_H

#include <zstandardaction.h>
#include <zvelm_export.h>

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <type_traits>

class QActionGroup;
class QWidget;
class ZConfigGroup;
class ZVelmClient;
class ZActionCollectionPrivate;

/**
 * @class ZActionCollection zactioncollection.h <zactioncollection.h>
 * The named registry of a component's actions.
 *
 * GUI description documents refer to actions by the names registered here.
 * Beside the name index the collection keeps each action's default shortcuts
 * and whether its shortcuts may be configured, stored on the action itself as
 * the dynamic properties "defaultShortcuts" and "isShortcutConfigurable", so
 * that code holding only the action can read them. Shortcuts are persisted in
 * the configuration store, or, for a GUI client with a document file, in that
 * client's per-user document.
 *
 * Actions created through the collection are children of it and are deleted
 * with it.
 */
class ZVELM_EXPORT ZActionCollection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString configGroup READ configGroup WRITE setConfigGroup)
    Q_PROPERTY(bool configIsGlobal READ configIsGlobal WRITE setConfigGlobal)

public:
    /**
     * Constructs a collection with the object parent @p parent, filed under
     * @p componentName (the application's name when empty).
     */
    explicit ZActionCollection(QObject *parent, const QString &componentName = QString());
    ~ZActionCollection() override;

    /** Every live collection of the process, in order of construction. */
    static const QList<ZActionCollection *> &allCollections();

    /** Deletes every action of the collection; each deletion emits removed() and changed(). */
    void clear();

    /** Adds to @p widget every action it does not carry yet, without recording the widget. */
    void associateWidget(QWidget *widget) const;
    /**
     * Adds every action of the collection (and every action added later) to
     * @p widget, so that their shortcuts work inside it.
     */
    void addAssociatedWidget(QWidget *widget);
    /** Removes the collection's actions from @p widget and forgets the widget. */
    void removeAssociatedWidget(QWidget *widget);
    /** Removes every action from every associated widget and empties the list. */
    void clearAssociatedWidgets();
    /** The associated widgets. */
    QList<QWidget *> associatedWidgets() const;

    /** The configuration group shortcuts are kept in; "Shortcuts" by default. */
    QString configGroup() const;
    /// Sets the configuration group for the shortcuts.
    void setConfigGroup(const QString &group);
    /** Whether the shortcuts are written to the global configuration as well. */
    bool configIsGlobal() const;
    /// Sets whether the shortcuts are written to the global configuration as well.
    void setConfigGlobal(bool global);

    /**
     * Reads the shortcuts of the configurable actions from @p config, or from
     * the configGroup() group of the application's configuration when null.
     * A group without entries changes nothing; an action without an entry gets
     * its default shortcuts back.
     */
    void readSettings(ZConfigGroup *config = nullptr);

    /**
     * Writes the shortcuts that differ from their defaults (all of them when
     * @p writeDefaults is true; only @p oneAction when given) to @p config. With
     * a null @p config, a collection owned by a GUI client that has a document
     * file writes into that client's per-user document instead; otherwise into
     * the configGroup() group of the application's configuration.
     */
    void writeSettings(ZConfigGroup *config = nullptr, bool writeDefaults = false, QAction *oneAction = nullptr) const;

    /** System-wide shortcuts are not supported: does nothing. */
    void importGlobalShortcuts(ZConfigGroup *config = nullptr);
    /** System-wide shortcuts are not supported: does nothing. */
    void exportGlobalShortcuts(ZConfigGroup *config = nullptr, bool writeDefaults = false) const;

    /** Number of actions. */
    int count() const;
    /** Whether the collection holds no action. */
    bool isEmpty() const;
    /** The action at @p index in order of insertion, or null when out of range. */
    QAction *action(int index) const;
    /** The action registered under @p name, or null (always null for an empty name). */
    QAction *action(const QString &name) const;
    /** The actions in order of insertion. */
    QList<QAction *> actions() const;
    /** The actions that belong to no exclusive action group. */
    const QList<QAction *> actionsWithoutGroup() const;
    /** Each action group of the collection's actions once. */
    const QList<QActionGroup *> actionGroups() const;

    /** Sets the component name; an empty name stands for the application's name. */
    void setComponentName(const QString &componentName);
    /// The component name; the application's name unless set.
    QString componentName() const;
    /** Sets the name shown to the user for the component. */
    void setComponentDisplayName(const QString &displayName);
    /** The display name, else the application's display name, else the application's name. */
    QString componentDisplayName() const;

    /** The GUI client that owns this collection, or null. */
    const ZVelmClient *parentGUIClient() const;

    /**
     * Registers @p action under @p name (its object name when @p name is
     * empty; "unnamed-" followed by its address when both are empty). An action
     * already registered under another name is moved; another action holding
     * the name is taken out (not deleted). Returns the action, null for a null
     * action.
     */
    Q_INVOKABLE QAction *addAction(const QString &name, QAction *action);

    /** Creates the standard action @p actionType and registers it under its standard name. */
    QAction *addAction(
        ZStandardAction::StandardAction actionType, const QObject *receiver = nullptr, const char *member = nullptr);
    /** Creates the standard action @p actionType and registers it under @p name. */
    QAction *addAction(ZStandardAction::StandardAction actionType, const QString &name,
        const QObject *receiver = nullptr, const char *member = nullptr);
    /**
     * Creates a plain action owned by the collection, connects its
     * triggered(bool) signal to @p member of @p receiver when both are given,
     * and registers it under @p name.
     */
    QAction *addAction(const QString &name, const QObject *receiver = nullptr, const char *member = nullptr);

    /** Creates an action of type ActionType owned by the collection and registers it under @p name. */
    template<class ActionType>
    ActionType *add(const QString &name, const QObject *receiver = nullptr, const char *member = nullptr)
    {
        ActionType *a = new ActionType(this);
        if (receiver && member) {
            connect(a, SIGNAL(triggered(bool)), receiver, member);
        }
        addAction(name, a);
        return a;
    }

    /** Creates an action of type ActionType and connects it to a functor or member-function slot. */
    template<class ActionType, class Receiver, class Func>
    inline typename std::enable_if<!std::is_convertible<Func, const char *>::value, ActionType>::type *add(
        const QString &name, const Receiver *receiver, Func slot, Qt::ConnectionType type = Qt::AutoConnection)
    {
        ActionType *a = new ActionType(this);
        connect(a, &QAction::triggered, receiver, slot, type);
        addAction(name, a);
        return a;
    }

    /** Creates a plain action and connects it to a functor or member-function slot. */
    template<class Receiver, class Func>
    inline typename std::enable_if<!std::is_convertible<Func, const char *>::value, QAction>::type *addAction(
        const QString &name, const Receiver *receiver, Func slot, Qt::ConnectionType type = Qt::AutoConnection)
    {
        return add<QAction>(name, receiver, slot, type);
    }

    /** Registers each action under its object name, in list order. */
    void addActions(const QList<QAction *> &actions);

    /** Takes @p action out of the collection and deletes it. */
    void removeAction(QAction *action);
    /** Takes @p action out of the collection without deleting it; null when it is not in the collection. */
    QAction *takeAction(QAction *action);

    /** The first default shortcut of @p action, or an empty key sequence. */
    static QKeySequence defaultShortcut(QAction *action);
    /** The default shortcuts of @p action (empty when none were declared). */
    static QList<QKeySequence> defaultShortcuts(QAction *action);
    /** Makes @p shortcut the current and the default shortcut of @p action. */
    static void setDefaultShortcut(QAction *action, const QKeySequence &shortcut);
    /** Makes @p shortcuts the current and the default shortcuts of @p action. */
    Q_INVOKABLE static void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts);
    /** Whether the user may change the shortcuts of @p action (true unless set otherwise). */
    static bool isShortcutsConfigurable(QAction *action);
    /// Sets whether the user may change the shortcuts of @p action.
    static void setShortcutsConfigurable(QAction *action, bool configurable);

Q_SIGNALS:
    /** Emitted after @p action was registered. */
    void inserted(QAction *action);
    /** Emitted after @p action left the collection (taken out, removed or destroyed). */
    void removed(QAction *action);
    /** Emitted after every insertion and removal. */
    void changed();
    /** Emitted when an action of the collection is highlighted (hovered). */
    void actionHighlighted(QAction *action);
    /** Emitted when an action of the collection is hovered. */
    void actionHovered(QAction *action);
    /** Emitted when an action of the collection is triggered. */
    void actionTriggered(QAction *action);

protected:
    /** Connects the actions' own signals once somebody listens to the relayed ones. */
    void connectNotify(const QMetaMethod &signal) override;

protected Q_SLOTS:
    /// Relays the triggering of the sending action as actionTriggered().
    virtual void slotActionTriggered();
    /// Relays the highlighting of the sending action as actionHighlighted() and actionHovered().
    virtual void slotActionHighlighted();

private Q_SLOTS:
    void slotActionHovered();

private:
    friend class ZVelmClient;
    friend class ZActionCategory;
    // Reserved to ZVelmClient: the collection of a client has no object parent. The tag
    // keeps ZActionCollection(nullptr) unambiguous for everybody else.
    struct ClientOwned
    {
    };
    ZActionCollection(const ZVelmClient *parent, ClientOwned);

    Q_DECLARE_PRIVATE(ZActionCollection)
    std::unique_ptr<ZActionCollectionPrivate> const d_ptr;
};

#endif
