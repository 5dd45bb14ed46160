// Not public API: internal to ZVelm, may change without notice.
#ifndef ZACTIONCOLLECTION_P_H
#define ZACTIONCOLLECTION_P_H

#include <zvelm_export.h>

#include <QList>
#include <QMap>
#include <QString>

class QAction;
class QObject;
class QWidget;
class ZActionCollection;
class ZVelmClient;

class ZVELM_EXPORT ZActionCollectionPrivate
{
public:
    explicit ZActionCollectionPrivate(ZActionCollection *q)
        : q_ptr(q)
    { }

    // Takes the action out of the name index and the list and out of the
    // categories; false when it was not in the collection.
    bool unlistAction(QAction *action);
    void actionDestroyed(QObject *object);
    void watchAction(QAction *action);
    void writeVelmXML() const;

    ZActionCollection *const q_ptr;
    QString m_componentName;
    QString m_componentDisplayName;
    QMap<QString, QAction *> actionByName;
    QList<QAction *> actions;
    const ZVelmClient *m_parentGUIClient = nullptr;
    QString configGroup = QStringLiteral("Shortcuts");
    bool configIsGlobal = false;
    bool connectTriggered = false;
    bool connectHovered = false;
    QList<QWidget *> associatedWidgets;

    static QList<ZActionCollection *> s_allCollections;

    /**
     * Set by the action categories: drops @p action from every category
     * below @p collection when the collection takes it out or it is destroyed.
     * Null until categories exist.
     */
    using CategoryRemovalHook = void (*)(ZActionCollection *collection, QAction *action);
    static CategoryRemovalHook categoryRemovalHook;
};

#endif
