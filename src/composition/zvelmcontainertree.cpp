/*
 * Keeps a tree that mirrors the built containers, recording which client put which actions into
 * each widget, so that one client can be taken out without disturbing the others. Positions are
 * tracked through named merge points and a running index, and both are corrected on insertion and
 * removal. Dismantling and action list plugging walk the tree recursively, guided by a shared
 * BuildContext that must carry the client and its name. Widgets and actions are held through
 * guarded pointers, since they may be deleted elsewhere while still recorded.
 */
#include "zvelmcontainertree_p.h"

#include "ztoolbar.h"
#include "zvelmbuilder.h"
#include "zvelmclient.h"
#include "zvelmdebug_p.h"

#include <algorithm>

namespace VeskoPrivate
{

// Joined directly to the list name to form a merge point name: list "recent" is plugged at the
// point "actionlistrecent".
static const QString s_actionListPrefix = QStringLiteral("actionlist");

void BuildContext::clear()
{
    clientName.clear();
    actionListName.clear();
    actionList.clear();
    client = nullptr;
    // These references are list iterators into one record's merge points, so keeping them beyond
    // the client they were set for could leave them pointing at erased nodes.
    currentDefaultPoint.reset();
    currentClientPoint.reset();
    clientBuilder = nullptr;
    clientBuilderContainerTags.clear();
    clientBuilderCustomTags.clear();
}

bool insertActionAt(QWidget *container, int position, QAction *action)
{
    const QList<QAction *> existing = container->actions();
    if (existing.contains(action)) {
        return false;
    }
    // A null neighbour makes insertAction() append. With 4 actions, position 2 inserts before the
    // third one, while -1, 4 or 9 all append.
    QAction *before = (position >= 0 && position < existing.count()) ? existing.at(position) : nullptr;
    container->insertAction(before, action);
    return true;
}

ContainerRecord::ContainerRecord() = default;

ContainerRecord::ContainerRecord(ContainerRecord *parentRecord, ZVelmClient *ownerClient, ZVelmBuilder *creator,
    const QStringList &customTags, const QStringList &containerTags, QWidget *widget, QAction *action,
    const QString &elementTag, const QString &elementName, const QString &pointName)
    : parent(parentRecord)
    , owner(ownerClient)
    , builder(creator)
    , builderCustomTags(customTags)
    , builderContainerTags(containerTags)
    , container(widget)
    , representingAction(action)
    , tag(elementTag)
    , name(elementName)
    , mergingName(pointName)
{
    // The parent takes ownership of the new record here, so a record with a parent must be created
    // with new and must not be deleted by its creator.
    if (parent) {
        parent->children.emplace_back(this);
    }
}

ContainerRecord::~ContainerRecord() = default;

MergePointIt ContainerRecord::findMergePoint(const QString &pointName)
{
    // Names need not be unique: when several points share one, the first in the list is returned.
    return std::find_if(mergePoints.begin(), mergePoints.end(),
        [&pointName](const MergePoint &point) { return point.mergingName == pointName; });
}

MergePointRef ContainerRecord::findMergePointRef(const QString &pointName)
{
    const MergePointIt it = findMergePoint(pointName);
    return it == mergePoints.end() ? MergePointRef() : MergePointRef(it);
}

// Works by list order, not by value: points listed before the starting one keep their values. The
// index moves by the offset even when the start is the end of the list, because the container has
// still gained or lost items. An empty client name exempts no named client.
void ContainerRecord::shiftMergePoints(int offset, MergePointIt from, const QString &exceptClientName)
{
    for (MergePointIt it = from; it != mergePoints.end(); ++it) {
        if (it->clientName != exceptClientName) {
            it->value += offset;
        }
    }
    index += offset;
}

void ContainerRecord::shiftMergePoints(int offset, const MergePointRef &from, const QString &exceptClientName)
{
    shiftMergePoints(offset, from ? *from : mergePoints.end(), exceptClientName);
}

// Chooses where the next item goes and reports the merge point used, so that the caller can shift
// from it afterwards. An empty name looks for the point named after the current client, and the
// default point is the fallback. When nothing is found the index is returned and the reference is
// emptied.
int ContainerRecord::resolvePosition(
    const QString &pointName, MergePointRef &point, const BuildContext &context, bool ignoreDefault)
{
    const MergePointRef found = findMergePointRef(pointName.isEmpty() ? context.clientName : pointName);
    // Ignoring the default also discards a point that was found by name: the item then goes to the
    // index.
    if (ignoreDefault || (!found && !context.currentDefaultPoint)) {
        point.reset();
        return index;
    }
    point = found ? found : context.currentDefaultPoint;
    return (*point)->value;
}

ClientContribution *ContainerRecord::contributionFor(ZVelmClient *client, const QString &group)
{
    for (const auto &contribution : contributions) {
        // An empty group accepts the client's first contribution whatever its group, whereas a
        // named group must match exactly.
        if (contribution->client == client && (group.isEmpty() || contribution->group == group)) {
            return contribution.get();
        }
    }
    auto contribution = std::make_unique<ClientContribution>();
    contribution->client = client;
    contribution->group = group;
    contributions.push_back(std::move(contribution));
    // The vector holds pointers, so the returned address remains valid when later contributions
    // make it grow.
    return contributions.back().get();
}

ContainerRecord *ContainerRecord::findChildContainer(
    const QString &childName, const QString &childTag, const QList<QWidget *> &excluded)
{
    for (const auto &child : children) {
        if (child->container && excluded.contains(child->container.data())) {
            continue;
        }
        // A given name decides alone; the tag counts only for unnamed children. A search for an
        // unknown name therefore fails even when a child with the right tag exists.
        if (!childName.isEmpty()) {
            if (child->name == childName) {
                return child.get();
            }
        } else if (!childTag.isEmpty() && child->tag == childTag) {
            return child.get();
        }
    }
    return nullptr;
}

int ContainerRecord::actionPosition(QAction *action) const
{
    return container ? container->actions().indexOf(action) : -1;
}

void ContainerRecord::removeActions(const ActionList &actions)
{
    if (!container) {
        return;
    }
    for (const QPointer<QAction> &action : actions) {
        if (!action) {
            continue; // deleted while plugged: Qt already took it out of the container
        }
        // The position has to be read before the action leaves, as the merge points are corrected
        // against it.
        const int position = actionPosition(action);
        if (position < 0) {
            continue;
        }
        container->removeAction(action);
        for (MergePoint &point : mergePoints) {
            // A point equal to the position stays, because the following item slides into that
            // place. Removing the action at 2 turns points 2, 3 and 5 into 2, 2 and 4.
            if (point.value > position) {
                --point.value;
            }
        }
        --index;
    }
}

void ContainerRecord::removeChild(ContainerRecord *child)
{
    // Must run before the erase, which destroys the child and its merging name. If no point has
    // that name, only the index drops by one.
    shiftMergePoints(-1, findMergePoint(child->mergingName), QString());
    const auto it = std::find_if(children.begin(), children.end(),
        [child](const std::unique_ptr<ContainerRecord> &c) { return c.get() == child; });
    if (it != children.end()) {
        children.erase(it); // deletes the record and its descendants, never the widgets
    }
}

static QDomElement matchingChildElement(const QDomElement &element, const ContainerRecord *record)
{
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        // The element's tag is lowered but the record's is compared as stored, so it has to be
        // lower case to match. An element without a name matches a record with an empty name.
        if (e.tagName().toLower() == record->tag && e.attribute(QStringLiteral("name")) == record->name) {
            return e;
        }
    }
    return QDomElement();
}

// Works from the leaves upwards, since a container can go only once its child records are gone. It
// then takes out the client's own items and merge points, and finally either has the builder
// remove the container or leaves it for the remaining users. An element without a counterpart in
// the document is passed on as a null element.
bool ContainerRecord::dismantle(QDomElement &element, BuildContext &context)
{
    // Over a copy: removing a child erases it from the vector.
    std::vector<ContainerRecord *> childRecords;
    childRecords.reserve(children.size());
    for (const auto &child : children) {
        childRecords.push_back(child.get());
    }
    for (ContainerRecord *child : childRecords) {
        QDomElement childElement = matchingChildElement(element, child);
        if (child->dismantle(childElement, context)) {
            removeChild(child);
        }
    }

    if (!isRoot()) {
        // A toolbar learns of every client whose document names it, items or not: one that
        // put nothing into it must leave too, or the toolbar keeps a pointer to it.
        if (auto *toolBar = qobject_cast<ZToolBar *>(container.data())) {
            toolBar->removeVelmClient(context.client);
        }
        for (auto it = contributions.begin(); it != contributions.end();) {
            ClientContribution *contribution = it->get();
            if (contribution->client != context.client) {
                ++it;
                continue;
            }
            removeActions(contribution->customElements);
            // Separators, spacers and placeholders belong to the container that made them for
            // this client; left alone they would pile up in long-lived containers on every re-add.
            for (const QPointer<QAction> &custom : qAsConst(contribution->customElements)) {
                // Deleted only if the container is its parent and no widget shows it any more; an
                // element owned or displayed elsewhere survives.
                if (custom && container && custom->parent() == container && custom->associatedWidgets().isEmpty()) {
                    delete custom.data();
                }
            }
            removeActions(contribution->actions);
            for (auto list = contribution->actionLists.cbegin(); list != contribution->actionLists.cend(); ++list) {
                removeActions(list.value());
            }
            it = contributions.erase(it);
        }
    }

    // Comes after the children are removed, because removeChild() still looks up the points by
    // name to shift the ones behind them.
    mergePoints.remove_if([&context](const MergePoint &point) { return point.clientName == context.clientName; });

    // Another client's contribution or a remaining child record keeps the container alive, even
    // when its owner leaves.
    if (contributions.empty() && children.empty() && !isRoot() && owner == context.client) {
        if (container && builder) {
            QWidget *parentWidget = parent ? parent->container.data() : nullptr;
            builder->removeContainer(container, parentWidget, element, representingAction);
        }
        owner = nullptr;
        return true;
    }
    if (owner == context.client) {
        owner = nullptr; // the container stays, belonging to nobody from now on
    }
    return false;
}

// Visits the whole subtree, so a list is plugged at every matching point this client defined, not
// just the first.
void ContainerRecord::plugActionList(BuildContext &context)
{
    if (container) {
        const QString wanted = s_actionListPrefix + context.actionListName;
        for (MergePointIt it = mergePoints.begin(); it != mergePoints.end(); ++it) {
            if (it->clientName != context.clientName || it->mergingName != wanted) {
                continue;
            }
            ClientContribution *contribution = contributionFor(context.client, QString());
            ActionList &recorded = contribution->actionLists[context.actionListName];
            // Plugging a list again replaces it: its old actions would otherwise stay in the
            // container, known to nobody, and not even removing the client would take them out.
            if (!recorded.isEmpty()) {
                const ActionList previous = recorded;
                recorded.clear();
                removeActions(previous);
            }
            recorded.reserve(context.actionList.size());
            // Read after the previous list is taken out, since removeActions() has moved the point
            // back. A list of 3 plugged at 2 leaves the point at 5; removing it brings the point
            // to 2 again.
            int value = it->value;
            const int count = container->actions().count();
            if (value < 0 || value > count) {
                qCWarning(ZVELM_LOG).nospace() << "Index " << value << " is not within range (0 - " << count << ")";
                value = -1;
            }
            // One lookup for the whole list: every action goes before the same neighbour.
            QAction *before = (value >= 0 && value < count) ? container->actions().at(value) : nullptr;
            for (QAction *action : qAsConst(context.actionList)) {
                if (!action) {
                    continue;
                }
                container->insertAction(before, action);
                recorded.append(action);
            }
            // The point itself moves too and ends up behind the list, so later items inserted
            // there follow it. Null entries were skipped, hence the count of recorded actions
            // rather than of those requested.
            shiftMergePoints(recorded.count(), it, QString());
        }
    }
    for (const auto &child : children) {
        child->plugActionList(context);
    }
}

void ContainerRecord::unplugActionList(BuildContext &context)
{
    if (container) {
        for (MergePointIt it = mergePoints.begin(); it != mergePoints.end(); ++it) {
            if (!it->mergingName.contains(s_actionListPrefix)
                || it->mergingName.mid(s_actionListPrefix.size()) != context.actionListName
                || it->clientName != context.clientName) {
                continue;
            }
            ClientContribution *contribution = contributionFor(context.client, QString());
            const auto list = contribution->actionLists.find(context.actionListName);
            if (list == contribution->actionLists.end()) {
                continue;
            }
            // Copied first, because erasing the map entry destroys the list it holds.
            const ActionList actions = list.value();
            contribution->actionLists.erase(list);
            removeActions(actions);
        }
    }
    for (const auto &child : children) {
        child->unplugActionList(context);
    }
}

ContainerRecord *ContainerRecord::findContainer(const QString &text, bool byTag, ZVelmClient *client)
{
    // A null client accepts any owner. A record with the right name but another owner does not end
    // the search; its children are still examined.
    if ((byTag ? tag : name) == text && (!client || owner == client)) {
        return this;
    }
    for (const auto &child : children) {
        if (ContainerRecord *found = child->findContainer(text, byTag, client)) {
            return found;
        }
    }
    return nullptr;
}

void ContainerRecord::collectContainers(const QString &wantedTag, QList<QWidget *> &result) const
{
    // Records whose widget has been deleted are skipped, but their children are still visited.
    // Parents come before their children in the result.
    if (container && tag.compare(wantedTag, Qt::CaseInsensitive) == 0) {
        result.append(container);
    }
    for (const auto &child : children) {
        child->collectContainers(wantedTag, result);
    }
}

ContainerRecord *ContainerRecord::findForReset(const QString &text, bool byTag)
{
    // Ownership plays no part here, so containers that no longer belong to a client are found as
    // well.
    if ((byTag ? tag : name) == text) {
        return this;
    }
    for (const auto &child : children) {
        if (ContainerRecord *found = child->findForReset(text, byTag)) {
            return found;
        }
    }
    return nullptr;
}

bool ContainerRecord::holdsContainer(const QWidget *widget) const
{
    if (container == widget) {
        return true;
    }
    for (const auto &child : children) {
        if (child->holdsContainer(widget)) {
            return true;
        }
    }
    return false;
}

void ContainerRecord::detachOwners()
{
    // The owner may be told several times, once for each container it owns.
    for (const auto &child : children) {
        child->detachOwners();
    }
    if (owner) {
        owner->setFactory(nullptr);
    }
}

// Drops the client's pointer from the whole subtree. Unlike dismantle(), it removes no actions or
// containers and leaves merge points and the index unchanged.
void ContainerRecord::forgetClient(ZVelmClient *client)
{
    if (owner == client) {
        owner = nullptr;
    }
    if (auto *toolBar = qobject_cast<ZToolBar *>(container.data())) {
        toolBar->removeVelmClient(client);
    }
    contributions.erase(std::remove_if(contributions.begin(), contributions.end(),
                            [client](const std::unique_ptr<ClientContribution> &c) { return c->client == client; }),
        contributions.end());
    for (const auto &child : children) {
        child->forgetClient(client);
    }
}

} // namespace VeskoPrivate
