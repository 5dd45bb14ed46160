// Not public API: private record of ZVelmFactory.
#ifndef ZVELMFACTORY_P_H
#define ZVELMFACTORY_P_H

#include "zvelmcontainertree_p.h"

#include <QDomDocument>
#include <QList>

#include <memory>
#include <vector>

class ZVelmFactory;

class ZVelmFactoryPrivate
{
public:
    /// How key-sequence properties of a document are applied.
    enum PropertyApplyMode {
        ActiveOnly = 1, ///< only the active shortcuts
        AlsoDefault = 2, ///< the active and the default shortcuts ("defaultShortcuts")
    };

    explicit ZVelmFactoryPrivate(ZVelmFactory *q);

    // A factory operation started from inside another one (a builder asking for a
    // container while a client is built) must not disturb the outer operation's state.
    void pushContext();
    void popContext();
    bool isIdle() const { return contextStack.empty(); }

    void setClientBuilder(ZVelmClient *client);

    /// What an action holds after its defaults were remembered.
    struct RememberedShortcuts
    {
        QVariant remembered; ///< the remembered default, invalid for no action
        QVariant stored;     ///< the action's "defaultShortcuts" as it is
    };

    /// Stores each action's current defaults once, so the "Default" scheme can restore them;
    /// returns what each action holds, in the order of @p actions.
    std::vector<RememberedShortcuts> rememberDefaultShortcuts(const QList<QAction *> &actions);
    /// Applies the current scheme, then @p document's own properties for that scheme.
    /// @p remembered, when given, is what rememberDefaultShortcuts() returned for @p actions.
    void applyActionProperties(const QList<QAction *> &actions, const QDomDocument &document,
        const std::vector<RememberedShortcuts> *remembered = nullptr);
    void applySchemeFile(const QString &scheme, const QList<QAction *> &actions);
    void applyPropertiesElement(const QDomElement &properties, PropertyApplyMode mode);
    void applyProperty(QAction *action, const QDomAttr &attribute, PropertyApplyMode mode);

    ZVelmFactory *const q_ptr;
    VeskoPrivate::BuildContext context;
    std::unique_ptr<VeskoPrivate::ContainerRecord> root;
    QString containerName;
    QList<ZVelmClient *> clients;
    std::vector<VeskoPrivate::BuildContext> contextStack;

    Q_DECLARE_PUBLIC(ZVelmFactory)
};

#endif
