// Not public API: the factory's record of which client put what into which container.
#ifndef ZVELMCONTAINERTREE_P_H
#define ZVELMCONTAINERTREE_P_H

#include <QAction>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <list>
#include <memory>
#include <optional>
#include <vector>

class ZVelmClient;
class ZVelmBuilder;

namespace VeskoPrivate
{

/// A named position inside a container at which later items are inserted.
struct MergePoint
{
    int value = 0; ///< position among the container's actions
    QString mergingName; ///< "<default>", a client name, "group<name>" or "actionlist<name>"
    QString clientName; ///< the client whose document defined the point
};

// A linked list keeps references to points valid while others are inserted or removed.
using MergePointList = std::list<MergePoint>;
using MergePointIt = MergePointList::iterator;
/// A reference to one merge point of a record, or "end" when empty.
using MergePointRef = std::optional<MergePointIt>;

// Guarded, so that an action the application deleted while plugged is never touched again
// (nor mistaken for a new action that happens to reuse its address).
using ActionList = QList<QPointer<QAction>>;

/// What one client put into one container.
struct ClientContribution
{
    ZVelmClient *client = nullptr;
    ActionList actions;
    ActionList customElements;
    QString group; ///< with its "group" prefix; empty for none
    QMap<QString, ActionList> actionLists;
};

/// The factory's state during one operation; saved and restored around nested operations.
struct BuildContext
{
    QString clientName;
    QString actionListName;
    QList<QAction *> actionList;
    ZVelmClient *client = nullptr;
    MergePointRef currentDefaultPoint;
    MergePointRef currentClientPoint;
    ZVelmBuilder *builder = nullptr;
    QStringList builderContainerTags;
    QStringList builderCustomTags;
    ZVelmBuilder *clientBuilder = nullptr;
    QStringList clientBuilderContainerTags;
    QStringList clientBuilderCustomTags;

    /// Forgets everything tied to one client; the factory builder and its tags stay.
    void clear();
};

/// One node of the container tree: a container widget built for some client.
class ContainerRecord
{
public:
    /// The root record: no container, tag, name or builder.
    ContainerRecord();
    /// A record appended to @p parent's children.
    ContainerRecord(ContainerRecord *parent, ZVelmClient *owner, ZVelmBuilder *builder, const QStringList &customTags,
        const QStringList &containerTags, QWidget *container, QAction *representingAction, const QString &tag,
        const QString &name, const QString &mergingName);
    ~ContainerRecord();
    ContainerRecord(const ContainerRecord &) = delete;
    ContainerRecord &operator=(const ContainerRecord &) = delete;

    bool isRoot() const { return !parent; }

    MergePointIt findMergePoint(const QString &mergingName);
    MergePointRef findMergePointRef(const QString &mergingName);
    /// Moves @p from and every later point not defined by @p exceptClientName, and the index.
    void shiftMergePoints(int offset, MergePointIt from, const QString &exceptClientName);
    void shiftMergePoints(int offset, const MergePointRef &from, const QString &exceptClientName);
    int resolvePosition(
        const QString &mergingName, MergePointRef &point, const BuildContext &context, bool ignoreDefault);
    ClientContribution *contributionFor(ZVelmClient *client, const QString &group);
    ContainerRecord *findChildContainer(const QString &name, const QString &tag, const QList<QWidget *> &excluded);
    void removeActions(const ActionList &actions);
    void removeChild(ContainerRecord *child);

    /// Takes out what the context's client put into this record and below; true when the
    /// container itself was removed (the caller then drops the record).
    bool dismantle(QDomElement &element, BuildContext &context);

    void plugActionList(BuildContext &context);
    void unplugActionList(BuildContext &context);

    ContainerRecord *findContainer(const QString &text, bool byTag, ZVelmClient *client);
    void collectContainers(const QString &tag, QList<QWidget *> &result) const;
    ContainerRecord *findForReset(const QString &text, bool byTag);
    /// Whether @p widget is the container of this record or of one below it.
    bool holdsContainer(const QWidget *widget) const;
    /// Detaches every owner below this record (children first); the caller deletes the children.
    void detachOwners();
    /// Forgets a client that was destroyed without having been removed.
    void forgetClient(ZVelmClient *client);

    ContainerRecord *parent = nullptr;
    ZVelmClient *owner = nullptr;
    ZVelmBuilder *builder = nullptr;
    QStringList builderCustomTags;
    QStringList builderContainerTags;
    QPointer<QWidget> container;
    QPointer<QAction> representingAction;
    QString tag;
    QString name;
    std::vector<std::unique_ptr<ClientContribution>> contributions;
    std::vector<std::unique_ptr<ContainerRecord>> children;
    int index = 0;
    MergePointList mergePoints;
    QString mergingName;

private:
    int actionPosition(QAction *action) const;
};

/// Inserts @p action into @p container before the action at @p position (appends when out of range).
/// Returns false, changing nothing, when the container already holds the action: Qt would only
/// move it, and counting it again would put every later item of other clients one place too far.
bool insertActionAt(QWidget *container, int position, QAction *action);

} // namespace VeskoPrivate

#endif
