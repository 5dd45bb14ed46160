/*
 * Builds the children of one document element into one container record, which holds the widget,
 * its merge points and what each client put in. build() sorts elements by tag; items and
 * containers first ask for a position, are inserted there, and only then are the record's merge
 * points shifted by one. A nested container gets a pass of its own over the same BuildContext. The
 * current points in that context are therefore shared between passes and must be looked up again
 * after an inner pass or a new merge point. State elements create nothing here and only fill lists
 * in the client.
 */
#include "zvelmbuildpass_p.h"

#include "ztoolbar.h"
#include "zvelmbuilder.h"
#include "zvelmclient.h"
#include "zvelmdebug_p.h"

namespace VeskoPrivate
{

static const QString s_defaultPoint = QStringLiteral("<default>");
static const QString s_groupPrefix = QStringLiteral("group");
static const QString s_nameAttribute = QStringLiteral("name");
static const QString s_groupAttribute = QStringLiteral("group");

// The parent record must not be null. The tag lists are merged once per pass and are only queried
// with contains(), so neither their order nor duplicates in them matter.
BuildPass::BuildPass(BuildContext &context, ContainerRecord *parent)
    : m_customTags(context.builderCustomTags)
    , m_containerTags(context.builderContainerTags)
    , m_context(context)
    , m_parent(parent)
{
    // The container may come from a builder other than the window's; its tags have to be known
    // too, or its special children would be taken for unknown elements and dropped.
    if (parent->builder != context.builder) {
        m_customTags += parent->builderCustomTags;
        m_containerTags += parent->builderContainerTags;
    }
    if (context.clientBuilder) {
        m_customTags = context.clientBuilderCustomTags + m_customTags;
        m_containerTags = context.clientBuilderContainerTags + m_containerTags;
    }
    // The context still carries the points of the enclosing container, so both are replaced before
    // anything is built. Only the point is wanted from resolvePosition(); the returned index is
    // not used.
    m_context.currentDefaultPoint = parent->findMergePointRef(s_defaultPoint);
    MergePointRef point;
    parent->resolvePosition(QString(), point, m_context, false);
    m_context.currentClientPoint = point;
}

// Same lookup as in the constructor, except that m_ignoreDefault is passed on, which becomes true
// once this pass has defined the default merge point.
void BuildPass::refreshCurrentPoints()
{
    m_context.currentDefaultPoint = m_parent->findMergePointRef(s_defaultPoint);
    MergePointRef point;
    m_parent->resolvePosition(QString(), point, m_context, m_ignoreDefault);
    m_context.currentClientPoint = point;
}

// Tags are compared in lower case, while names keep their case. The order of the tests decides
// conflicts: a builder cannot take over "action", and a tag listed both as custom and as container
// is built as a custom element.
void BuildPass::build(const QDomElement &element)
{
    for (QDomElement e = element.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QString tag = e.tagName().toLower();
        const QString name = e.attribute(s_nameAttribute);
        if (tag == QLatin1String("action")) {
            buildItem(e, true);
        } else if (m_customTags.contains(tag)) {
            buildItem(e, false);
        } else if (m_containerTags.contains(tag)) {
            buildContainer(e, tag, name);
        } else if (tag == QLatin1String("merge") || tag == QLatin1String("definegroup")
            || tag == QLatin1String("actionlist")) {
            buildMergePoint(e, tag, name);
        } else if (tag == QLatin1String("state")) {
            buildState(e);
        }
        // text, MergeLocal, ActionProperties and anything unknown are not built
    }
}

// Gives the index for a new item and sets the group and merge point it belongs to. A group "file"
// is looked up as "groupfile", the name buildMergePoint() gives to a definegroup called "file".
// Without a group the current client point decides, and without such a point the record's own
// index.
int BuildPass::itemPosition(const QDomElement &element, QString &group, MergePointRef &point)
{
    group = element.attribute(s_groupAttribute);
    if (!group.isEmpty()) {
        group.prepend(s_groupPrefix);
        return m_parent->resolvePosition(group, point, m_context, m_ignoreDefault);
    }
    point = m_context.currentClientPoint;
    return point ? (*point)->value : m_parent->index;
}

// Inserts one action or custom element. Nothing is built directly under the root or in a record
// without a widget, because there is no container to insert into.
void BuildPass::buildItem(const QDomElement &element, bool isAction)
{
    QWidget *container = m_parent->container;
    if (m_parent->isRoot() || !container) {
        return;
    }
    QString group;
    MergePointRef point;
    const int position = itemPosition(element, group, point);
    m_currentContribution = m_parent->contributionFor(m_context.client, group);

    if (isAction) {
        QAction *action = m_context.client->action(element);
        if (!action || !insertActionAt(container, position, action)) {
            return;
        }
        m_currentContribution->actions.append(action);
    } else {
        // Asks the builder stored with the container, which need not be the window's, because a
        // custom element has to suit the widget that builder made.
        if (!m_parent->builder) {
            return;
        }
        QAction *action = m_parent->builder->createCustomElement(container, position, element);
        if (!action) {
            return;
        }
        m_currentContribution->customElements.append(action);
    }
    // The container has grown by one, so the merge points have to follow, or the next item would
    // be placed by outdated indexes. Failed insertions return before this and leave the points
    // alone.
    m_parent->shiftMergePoints(1, point, m_context.clientName);
}

// Finds or creates the record for a container element and builds the element's children into it.
// When a record is found, no widget is created and no merge point moves; this client's children
// simply join those already there.
void BuildPass::buildContainer(const QDomElement &element, const QString &tag, const QString &name)
{
    ContainerRecord *record = m_parent->findChildContainer(name, tag, m_createdContainers);
    if (record) {
        if (tag == QLatin1String("toolbar")) {
            if (auto *toolBar = qobject_cast<ZToolBar *>(record->container.data())) {
                // A client whose document was given as text through setXML() has no file name and
                // is not registered with the toolbar.
                if (!m_context.client->xmlFile().isEmpty()) {
                    toolBar->addVelmClient(m_context.client);
                }
            } else {
                qCWarning(ZVELM_LOG) << "toolbar container is not a ZToolBar";
            }
        }
    } else {
        QString group;
        MergePointRef point;
        const int position = itemPosition(element, group, point);

        QWidget *parentWidget = m_parent->container;
        QAction *representingAction = nullptr;
        QWidget *widget = nullptr;
        ZVelmBuilder *creator = nullptr;
        // The client's own builder is asked first; returning null hands the element on to the
        // window's builder.
        if (m_context.clientBuilder) {
            widget = m_context.clientBuilder->createContainer(parentWidget, position, element, representingAction);
            if (widget) {
                creator = m_context.clientBuilder;
            }
        }
        if (!widget && m_context.builder) {
            ZVelmBuilder *builder = m_context.builder;
            // The window's builder serves many clients, so the client is set only for this call
            // and the previous one is put back afterwards.
            ZVelmClient *previous = builder->builderClient();
            builder->setBuilderClient(m_context.client);
            widget = builder->createContainer(parentWidget, position, element, representingAction);
            builder->setBuilderClient(previous);
            if (widget) {
                creator = builder;
            }
        }
        if (!widget) {
            return; // declined: nothing inside is built either
        }
        // A builder hands out the one menu bar, status bar or main window, and finds toolbars
        // by name: met again at another level of a document, that widget already stands for
        // another element, and a second record would take it down under the first one's feet.
        const ContainerRecord *root = m_parent;
        while (root->parent) {
            root = root->parent;
        }
        if (root->holdsContainer(widget)) {
            qCWarning(ZVELM_LOG).nospace().noquote() << "Skipping " << element.tagName() << " \"" << name
                                                     << "\": its widget already stands for another element";
            return;
        }
        // Done only after both refusals above, since a container that was not accepted takes up no
        // place in its parent.
        m_parent->shiftMergePoints(1, point, m_context.clientName);
        m_createdContainers.append(widget);

        // Without a client builder this is false, because creator is then the window's builder and
        // not null. The record gets the tag lists of the builder that really made the widget; an
        // inner pass reads them from there.
        const bool byClientBuilder = creator == m_context.clientBuilder;
        record = new ContainerRecord(m_parent, m_context.client, creator,
            byClientBuilder ? m_context.clientBuilderCustomTags : m_context.builderCustomTags,
            byClientBuilder ? m_context.clientBuilderContainerTags : m_context.builderContainerTags, widget,
            representingAction, tag, name, point ? (*point)->mergingName : QString());
    }

    // The inner pass overwrites the context's current points with those of the child container.
    // Without the refresh the next sibling would be placed by an index that belongs to another
    // widget.
    BuildPass(m_context, record).build(element);
    refreshCurrentPoints();
}

// Records a named position in the container without inserting anything. The prefixes keep the
// kinds apart: definegroup "x" becomes "groupx", actionlist "x" becomes "actionlistx", merge "x"
// stays "x", and a nameless merge becomes the default point.
void BuildPass::buildMergePoint(const QDomElement &element, const QString &tag, const QString &name)
{
    QString mergingName;
    if (name.isEmpty()) {
        if (tag == QLatin1String("definegroup")) {
            qCCritical(ZVELM_LOG) << "cannot define group without name!";
            return;
        }
        if (tag == QLatin1String("actionlist")) {
            qCCritical(ZVELM_LOG) << "cannot define actionlist without name!";
            return;
        }
        mergingName = s_defaultPoint;
    } else if (tag == QLatin1String("definegroup")) {
        mergingName = s_groupPrefix + name;
    } else if (tag == QLatin1String("actionlist")) {
        mergingName = QLatin1String("actionlist") + name;
    } else {
        mergingName = name;
    }

    if (m_parent->findMergePoint(mergingName) != m_parent->mergePoints.end()) {
        return; // the first definition in a container wins
    }

    QString group = element.attribute(s_groupAttribute);
    if (!group.isEmpty()) {
        group.prepend(s_groupPrefix);
    }
    // A merge point takes up no index, so nothing is shifted here. The new point goes directly
    // behind the one its position was resolved to, which preserves the order of points that share
    // an index.
    MergePointRef after;
    MergePoint point;
    point.value = m_parent->resolvePosition(group, after, m_context, m_ignoreDefault);
    point.mergingName = mergingName;
    point.clientName = m_context.clientName;
    if (after) {
        m_parent->mergePoints.insert(std::next(*after), point);
    } else {
        m_parent->mergePoints.push_back(point);
    }

    // Set only by the pass that creates the default point; if it existed already, the function has
    // returned above. The flag belongs to this pass, and inner passes start with false.
    if (mergingName == s_defaultPoint) {
        m_ignoreDefault = true;
    }
    refreshCurrentPoints();
}

// Only collects action names per state in the client; ZVelmClient::stateChanged() applies them
// later. A state without a name is ignored, as is any child other than enable or disable.
void BuildPass::buildState(const QDomElement &element)
{
    const QString stateName = element.attribute(s_nameAttribute);
    if (stateName.isEmpty()) {
        return;
    }
    for (QDomElement change = element.firstChildElement(); !change.isNull(); change = change.nextSiblingElement()) {
        const QString kind = change.tagName().toLower();
        const bool enable = kind == QLatin1String("enable");
        if (!enable && kind != QLatin1String("disable")) {
            continue;
        }
        for (QDomElement a = change.firstChildElement(); !a.isNull(); a = a.nextSiblingElement()) {
            if (a.tagName().compare(QLatin1String("action"), Qt::CaseInsensitive) != 0) {
                continue;
            }
            const QString actionName = a.attribute(s_nameAttribute);
            if (actionName.isEmpty()) {
                return; // a nameless entry ends the whole state
            }
            if (enable) {
                m_context.client->addStateActionEnabled(stateName, actionName);
            } else {
                m_context.client->addStateActionDisabled(stateName, actionName);
            }
        }
    }
}

} // namespace VeskoPrivate
