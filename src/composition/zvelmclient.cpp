/*
 * Holds one client's share of a window's GUI: its actions, its XML document, its state lists and
 * its links to parent, children, builder and factory. Document text runs from setXMLFile(), which
 * gathers candidate files, through setXML(), which parses it, to setDOMDocument(), which replaces
 * the held document or merges into it. Merging works in place and moves nodes from the added
 * document into the held one. It keeps only base actions found in the action collection, so
 * actions must be created before a document is merged. loadStandardsXmlFile() normally bypasses
 * setXML() by using a parsed copy shared by all clients.
 */
#include "zvelmclient.h"
#include "zvelmclient_p.h"

#include "zactioncollection.h"
#include "zdocumentversionselector_p.h"
#include "zvelmbuilder.h"
#include "zvelmdebug_p.h"
#include "zvelmdocument_p.h"
#include "zvelmfactory.h"

#include <zauthorized.h>
#include <zlocalizedstring.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QVector>

// Kept outside any namespace because Q_INIT_RESOURCE does not work inside one; initResources() in
// VeskoPrivate calls it from there.
static void initZVelmCompositionResources()
{
    Q_INIT_RESOURCE(zvelm5composition);
}

namespace
{
bool sameTag(const QString &tagName, QLatin1String expected)
{
    return tagName.compare(expected, Qt::CaseInsensitive) == 0;
}

const QLatin1String s_standardsResource(":/zvelm5/ui_standards.rc");

bool mergeElementsAt(QDomElement &base, QDomElement &additive, ZActionCollection *collection, int depth);
} // namespace

namespace VeskoPrivate
{
void initResources()
{
    initZVelmCompositionResources();
}

// Returns the first child of the container with the same tag in any case and exactly the same
// name, or a null element. Menu "file" matches menu tag "MENU" with name "file", but not one named
// "File". A missing name counts as empty, so two nameless elements of one tag match each other.
QDomElement findCounterpart(const QDomElement &element, const QDomElement &container)
{
    const QString tagName = element.tagName();
    // candidates of these names are never matched, so an action or merge point has no counterpart;
    // answering at once keeps merging a long menu from scanning the base once per action
    if (container.isNull() || sameTag(tagName, QLatin1String("Action"))
        || sameTag(tagName, QLatin1String("MergeLocal"))) {
        return QDomElement();
    }
    const QString name = element.attribute(QStringLiteral("name"));
    for (QDomNode n = container.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement candidate = n.toElement();
        if (candidate.isNull()) {
            continue;
        }
        const QString candidateTag = candidate.tagName();
        if (sameTag(candidateTag, QLatin1String("Action")) || sameTag(candidateTag, QLatin1String("MergeLocal"))) {
            continue;
        }
        if (candidateTag.compare(tagName, Qt::CaseInsensitive) == 0
            && candidate.attribute(QStringLiteral("name")) == name) {
            return candidate;
        }
    }
    return QDomElement();
}

// Tells whether a container would show nothing. Actions missing from the collection, weak
// separators, Merge and text do not count as content; with a null collection no action counts. Any
// other element does, even a submenu that is itself empty, so nested containers have to be cleaned
// up before their parent is tested.
bool containerIsEmpty(const QDomElement &element, ZActionCollection *collection)
{
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        const QDomElement child = n.toElement();
        if (child.isNull()) {
            continue;
        }
        const QString tag = child.tagName();
        if (sameTag(tag, QLatin1String("Action"))) {
            if (collection && collection->action(child.attribute(QStringLiteral("name")))) {
                return false;
            }
        } else if (sameTag(tag, QLatin1String("Separator"))) {
            const QString weak = child.attribute(QStringLiteral("weakSeparator"));
            // Only the value 1, set during merging, makes a separator weak. A missing attribute or
            // "0" makes it content.
            if (weak.isEmpty() || weak.toInt() != 1) {
                return false;
            }
        } else if (sameTag(tag, QLatin1String("Merge")) || sameTag(tag, QLatin1String("text"))) {
            continue;
        } else {
            return false;
        }
    }
    return true;
}

// Changes both trees: nodes taken from additive are moved out of it, not copied. Returns true when
// base ended up empty or was replaced as a whole.
bool mergeElements(QDomElement &base, QDomElement &additive, ZActionCollection *collection)
{
    return mergeElementsAt(base, additive, collection, 0);
}

void fillTranslationDomains(QDomDocument &document, const QStringList &titleTagNames)
{
    const QDomElement root = document.documentElement();
    QString domain = root.attribute(QStringLiteral("translationDomain"));
    // The domain named at the root wins over the application's. If both are empty, the elements
    // are left without the attribute.
    if (domain.isEmpty()) {
        domain = QString::fromUtf8(ZLocalizedString::applicationDomain());
    }
    if (domain.isEmpty()) {
        return;
    }
    // elementsByTagName() is case sensitive, so each spelling needs its own entry in the list. An
    // element that names its own domain keeps it.
    for (const QString &tagName : titleTagNames) {
        // collected first: the live list rebuilds itself on every access once the document changed
        const QDomNodeList list = document.elementsByTagName(tagName);
        QVector<QDomElement> elements;
        elements.reserve(list.count());
        for (int i = 0; i < list.count(); ++i) {
            elements.append(list.item(i).toElement());
        }
        for (QDomElement &e : elements) {
            if (e.attribute(QStringLiteral("translationDomain")).isEmpty()) {
                e.setAttribute(QStringLiteral("translationDomain"), domain);
            }
        }
    }
}
} // namespace VeskoPrivate

namespace
{
// depth bounds the recursion for documents built in memory; parsed documents
// never come close to the limit
bool mergeElementsAt(QDomElement &base, QDomElement &additive, ZActionCollection *collection, int depth)
{
    using VeskoPrivate::containerIsEmpty;
    using VeskoPrivate::findCounterpart;

    // The additive element takes the place of base with no merging at all. The recursive caller
    // reacts to true by removing both elements from their parents, which changes nothing here:
    // base has already been detached and additive already moved.
    if (additive.attribute(QStringLiteral("noMerge")) == QLatin1String("1")) {
        base.parentNode().replaceChild(additive, base);
        return true;
    }

    // On a clash the additive value wins; attributes found only in base stay.
    const QDomNamedNodeMap attributes = additive.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        base.setAttribute(attribute.name(), attribute.value());
    }

    QDomNode n = base.firstChild();
    while (!n.isNull()) {
        QDomElement e = n.toElement();
        n = n.nextSibling(); // handling e may remove it
        if (e.isNull()) {
            continue;
        }
        const QString tag = e.tagName();

        // An action stays only if the client has it and the user is authorized for it. With a null
        // collection all base actions are removed.
        if (sameTag(tag, QLatin1String("Action"))) {
            const QString name = e.attribute(QStringLiteral("name"));
            if (!collection || !collection->action(name) || !ZAuthorized::authorizeAction(name)) {
                base.removeChild(e);
            }
        } else if (sameTag(tag, QLatin1String("Separator"))) {
            // The mark lets later steps treat this separator as disposable. The walk runs front to
            // back, so the previous sibling has already been cleaned up. Given text, separator,
            // missing action, separator, quit: the first separator follows the text and goes, the
            // action goes, and the second separator now follows the text and goes too, leaving
            // text and quit.
            e.setAttribute(QStringLiteral("weakSeparator"), 1);
            // a separator standing first, after another weak one or after the title has nothing to separate
            const QDomElement prev = e.previousSibling().toElement();
            if (prev.isNull()
                || (sameTag(prev.tagName(), QLatin1String("Separator"))
                    && prev.hasAttribute(QStringLiteral("weakSeparator")))
                || sameTag(prev.tagName(), QLatin1String("text"))) {
                base.removeChild(e);
            }
        } else if (sameTag(tag, QLatin1String("MergeLocal"))) {
            // Marks where additive children are pulled in. A nameless MergeLocal takes children
            // without an append attribute, and one named "a" takes those with append "a". A child
            // that is taken leaves additive, so a later MergeLocal cannot take it again.
            const QString mergeName = e.attribute(QStringLiteral("name"));
            QDomNode it = additive.firstChild();
            while (!it.isNull()) {
                QDomElement child = it.toElement();
                it = it.nextSibling();
                // The title is not pulled in here, and containers marked as visited have already
                // been merged into an earlier child of base.
                if (child.isNull() || sameTag(child.tagName(), QLatin1String("text"))
                    || child.attribute(QStringLiteral("alreadyVisited")) == QLatin1String("1")) {
                    continue;
                }
                const bool taken = (!child.hasAttribute(QStringLiteral("append")) && mergeName.isEmpty())
                    || child.attribute(QStringLiteral("append")) == mergeName;
                if (!taken) {
                    continue;
                }
                // a container with a counterpart is merged there instead
                if (findCounterpart(child, base).isNull() || sameTag(child.tagName(), QLatin1String("Separator"))) {
                    // Separators move even when a counterpart exists, since nameless ones all
                    // match each other. Inserting before the marker puts the child behind the
                    // walk, so this loop does not visit it or check its action against the
                    // collection.
                    base.insertBefore(child, e);
                }
            }
            base.removeChild(e);
        } else if (sameTag(tag, QLatin1String("text")) || sameTag(tag, QLatin1String("Merge"))) {
            // Both stay in place: text is the container's title, and Merge is read later when the
            // GUI is built.
            continue;
        } else if (depth < VeskoPrivate::MaxDocumentDepth) {
            // Containers nested deeper than the limit are left in base as they are.
            QDomElement matching = findCounterpart(e, additive);
            if (!matching.isNull()) {
                // Keeps a MergeLocal further down in base from moving an element whose content is
                // being merged here.
                matching.setAttribute(QStringLiteral("alreadyVisited"), 1);
                // If the result is empty, both sides have to go. With only the base element
                // removed, the closing loop would find no counterpart for the additive one and
                // append it again.
                if (mergeElementsAt(e, matching, collection, depth + 1)) {
                    base.removeChild(e);
                    additive.removeChild(matching);
                }
            } else {
                // A null element has no attributes and no children, so this call adds nothing and
                // only cleans up base: missing actions, needless separators and MergeLocal
                // markers.
                QDomElement none;
                if (mergeElementsAt(e, none, collection, depth + 1)) {
                    base.removeChild(e);
                }
            }
        }
    }

    // What no MergeLocal has taken goes to the end. Actions never have a counterpart and are thus
    // always appended; merged containers have one and are passed over. A text is appended only if
    // base has none, so the title of base wins.
    if (!additive.isNull()) {
        QDomNode it = additive.firstChild();
        while (!it.isNull()) {
            QDomElement child = it.toElement();
            it = it.nextSibling();
            if (child.isNull()) {
                continue;
            }
            if (findCounterpart(child, base).isNull()) {
                base.appendChild(child);
            }
        }
    }

    // One check is enough, since the walk has already reduced adjacent weak separators to one. A
    // separator that came from additive without the mark stays.
    const QDomElement last = base.lastChild().toElement();
    if (sameTag(last.tagName(), QLatin1String("Separator")) && last.hasAttribute(QStringLiteral("weakSeparator"))) {
        base.removeChild(last);
    }

    return containerIsEmpty(base, collection);
}
} // namespace

// Until setComponentName() is called, the application name serves as component name. Both "text"
// and "Text" are listed because the tag search in fillTranslationDomains() is case sensitive.
ZVelmClient::ZVelmClient()
    : d_ptr(new ZVelmClientPrivate)
{
    Q_D(ZVelmClient);
    d->m_componentName = QCoreApplication::applicationName();
    d->m_textTagNames = QStringList{QStringLiteral("text"), QStringLiteral("Text"), QStringLiteral("title")};
}

// The delegated constructor has created the private data by now, which insertChildClient() needs
// in order to set the parent.
ZVelmClient::ZVelmClient(ZVelmClient *parent)
    : ZVelmClient()
{
    VeskoPrivate::initResources();
    if (parent) {
        parent->insertChildClient(this);
    }
}

// Unlinks the client on all sides: parent, factory and children. Child clients are not deleted;
// they lose their parent and are dropped from this client's factory.
ZVelmClient::~ZVelmClient()
{
    Q_D(ZVelmClient);
    if (d->m_parent) {
        d->m_parent->removeChildClient(this);
    }
    if (d->m_factory) {
        qCWarning(ZVELM_LOG) << static_cast<void *>(this)
                             << "deleted without having been removed from the factory first. This will leak "
                                "standalone popupmenus and could lead to crashes.";
        d->m_factory->dropClient(this);
    }
    // Works on a copy, so a change to the child list during dropClient() cannot disturb the loop.
    const QList<ZVelmClient *> children = d->m_children;
    for (ZVelmClient *child : children) {
        if (d->m_factory) {
            d->m_factory->dropClient(child);
        }
        child->d_func()->m_parent = nullptr;
    }
    delete d->m_actionCollection;
}

QAction *ZVelmClient::action(const QDomElement &element) const
{
    return actionCollection()->action(element.attribute(QStringLiteral("name")));
}

// The client's own actions come first, then those of its direct children in the order they were
// inserted. Grandchildren are not searched.
QAction *ZVelmClient::action(const char *name) const
{
    Q_D(const ZVelmClient);
    const QString actionName = QString::fromUtf8(name);
    if (QAction *a = actionCollection()->action(actionName)) {
        return a;
    }
    for (ZVelmClient *child : d->m_children) {
        if (QAction *a = child->actionCollection()->action(actionName)) {
            return a;
        }
    }
    return nullptr;
}

// Created on first use, so callers get a collection even from a plain lookup. The const_cast is
// needed because the function is const but stores the new object; the destructor deletes it.
ZActionCollection *ZVelmClient::actionCollection() const
{
    Q_D(const ZVelmClient);
    if (!d->m_actionCollection) {
        auto *collection = new ZActionCollection(this, ZActionCollection::ClientOwned());
        collection->setObjectName(QStringLiteral("ZVelmClient-ZActionCollection"));
        const_cast<ZVelmClientPrivate *>(d)->m_actionCollection = collection;
    }
    return d->m_actionCollection;
}

QString ZVelmClient::componentName() const
{
    Q_D(const ZVelmClient);
    return d->m_componentName;
}

QDomDocument ZVelmClient::domDocument() const
{
    Q_D(const ZVelmClient);
    return d->m_doc;
}

QString ZVelmClient::xmlFile() const
{
    Q_D(const ZVelmClient);
    return d->m_xmlFile;
}

// An explicitly set path wins. Otherwise the path is derived from a relative XML file: component
// "app" with "appui.rc" gives zvelm5/app/appui.rc below the user's writable data directory. An
// absolute or missing file name gives a null string.
QString ZVelmClient::localXMLFile() const
{
    Q_D(const ZVelmClient);
    if (!d->m_localXMLFile.isEmpty()) {
        return d->m_localXMLFile;
    }
    if (d->m_xmlFile.isEmpty() || !QDir::isRelativePath(d->m_xmlFile)) {
        return QString();
    }
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1String("/zvelm5/")
        + componentName() + QLatin1Char('/') + d->m_xmlFile;
}

// The component name is part of the path that setXMLFile() searches, so it has to be set before a
// relative file is loaded.
void ZVelmClient::setComponentName(const QString &componentName, const QString &componentDisplayName)
{
    Q_D(ZVelmClient);
    d->m_componentName = componentName;
    actionCollection()->setComponentName(componentName);
    actionCollection()->setComponentDisplayName(componentDisplayName);
    if (d->m_builder) {
        d->m_builder->setBuilderClient(this);
    }
}

// A null file name leaves the remembered one unchanged. With loadDocument false only the name is
// recorded and the current document stays.
void ZVelmClient::setXMLFile(const QString &file, bool merge, bool loadDocument)
{
    Q_D(ZVelmClient);
    if (!file.isNull()) {
        d->m_xmlFile = file;
    }
    if (!loadDocument) {
        return;
    }

    QStringList allFiles;
    // An absolute path is the only candidate at first. A relative one, say "appui.rc" of component
    // "app", is looked up as zvelm5/app/appui.rc in the data directories, then in the resources,
    // then without the zvelm5 directory and finally without the component.
    if (!QDir::isRelativePath(file)) {
        allFiles.append(file);
    } else {
        const QString filter = componentName() + QLatin1Char('/') + file;
        allFiles = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QLatin1String("zvelm5/") + filter);
        const QString resource = QLatin1String(":/zvelm5/") + filter;
        if (QFile::exists(resource)) {
            allFiles.append(resource);
        }
        QStringList deprecated = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, filter);
        deprecated += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, file);
        if (allFiles.isEmpty() && !deprecated.isEmpty()) {
            qCWarning(ZVELM_LOG).noquote() << "ZVELM file found at deprecated location" << deprecated
                                           << "-- please use ${VESKO_INSTALL_ZVELM5DIR} to install this file instead.";
        }
        allFiles += deprecated;
    }
    if (allFiles.isEmpty() && !file.isEmpty()) {
        qCWarning(ZVELM_LOG).noquote() << "cannot find .rc file" << file << "for component" << componentName();
    }

    // The local file goes first in the list. An absolute path has to exist, while a relative one
    // is accepted unchecked. The standards document is excluded, because the local file stands for
    // the client's own document.
    if (!d->m_localXMLFile.isEmpty() && !file.endsWith(QLatin1String("ui_standards.rc"))) {
        const bool usable = QDir::isRelativePath(d->m_localXMLFile) || QFile::exists(d->m_localXMLFile);
        if (usable && !allFiles.contains(d->m_localXMLFile)) {
            allFiles.prepend(d->m_localXMLFile);
        }
    }

    QString doc;
    if (!allFiles.isEmpty()) {
        // The chosen file's content arrives through doc; the returned string is not needed here.
        findMostRecentXMLFile(allFiles, doc);
    }
    // also with empty content, so that a missing document does not leave the previous one in place
    setXML(doc, merge);
}

void ZVelmClient::setLocalXMLFile(const QString &file)
{
    Q_D(ZVelmClient);
    d->m_localXMLFile = file;
}

void ZVelmClient::replaceXMLFile(const QString &xmlfile, const QString &localxmlfile, bool merge)
{
    if (QDir::isRelativePath(xmlfile)) {
        qCWarning(ZVELM_LOG).noquote() << "xml file" << xmlfile << "is not an absolute path";
    }
    // Has to come before setXMLFile(), which reads the local path while collecting candidates.
    setLocalXMLFile(localxmlfile);
    setXMLFile(xmlfile, merge, true);
}

// Replaces the held document instead of merging, so anything merged in earlier, such as the
// standards document, is gone and has to be loaded again. A client without a file name keeps its
// document.
void ZVelmClient::reloadXML()
{
    const QString file = xmlFile();
    if (!file.isEmpty()) {
        setXMLFile(file, false, true);
    }
}

// Empty or unparsable text ends up as an empty document. Without merge this clears the client's
// document; with merge it adds nothing, but the held document still goes through the clean-up in
// mergeElements().
void ZVelmClient::setXML(const QString &document, bool merge)
{
    Q_D(ZVelmClient);
    QDomDocument doc;
    if (!document.isEmpty()) {
        QString errorMessage;
        int errorLine = 0;
        int errorColumn = 0;
        if (VeskoPrivate::parseDocument(doc, document, &errorMessage, &errorLine, &errorColumn)) {
            VeskoPrivate::fillTranslationDomains(doc, d->m_textTagNames);
        } else {
            qCCritical(ZVELM_LOG).noquote()
                << "Error parsing XML document:" << errorMessage << "at line" << errorLine << "column" << errorColumn;
            doc = QDomDocument();
        }
    }
    setDOMDocument(doc, merge);
}

// QDomDocument copies share one tree, so the client holds the caller's tree and not a copy, and a
// merge takes nodes out of the document passed in.
void ZVelmClient::setDOMDocument(const QDomDocument &document, bool merge)
{
    Q_D(ZVelmClient);
    if (!merge || d->m_doc.isNull()) {
        d->m_doc = document;
    } else {
        QDomElement base = d->m_doc.documentElement();
        QDomElement additive = document.documentElement();
        VeskoPrivate::mergeElements(base, additive, actionCollection());
        // The held document may have no root element, in which case there was nothing to merge
        // into and the new one is taken whole.
        if (d->m_doc.documentElement().isNull()) {
            d->m_doc = document;
        }
    }
    // The build document belongs to the previous state of the document and must not outlive it.
    d->m_buildDocument = QDomDocument();
}

// Applying a state enables its first list and disables its second; reversing does the opposite. An
// action named in both lists follows the second loop and ends up disabled when the state is
// applied. Names without an action are skipped, an unknown state changes nothing, and child
// clients are not touched.
void ZVelmClient::stateChanged(const QString &newState, ReverseStateChange reverse)
{
    const StateActions stateActions = getActionsToChangeForState(newState);
    const bool enable = reverse == StateApply;
    for (const QString &name : stateActions.actionsToEnable) {
        if (QAction *a = actionCollection()->action(name)) {
            a->setEnabled(enable);
        }
    }
    for (const QString &name : stateActions.actionsToDisable) {
        if (QAction *a = actionCollection()->action(name)) {
            a->setEnabled(!enable);
        }
    }
}

void ZVelmClient::loadStandardsXmlFile()
{
    Q_D(ZVelmClient);
    // Every window reads the same standards document: a copy of the last one parsed is several
    // times cheaper than parsing it again.
    struct ParsedStandards
    {
        QString text;
        QDomDocument document;
    };
    static ParsedStandards cache;
    const QString text = ZVelmFactory::readConfigFile(standardsXmlFileLocation());
    // The cache starts with an empty text, so without the first test an empty file would count as
    // a hit.
    if (text.isEmpty() || text != cache.text) {
        QDomDocument parsed;
        if (!VeskoPrivate::parseDocument(parsed, text)) {
            setXML(text, false); // reports the error and clears the document
            return;
        }
        // Stored before the translation domains are filled in, because those depend on each
        // client's tag names.
        cache.text = text;
        cache.document = parsed;
    }
    // The deep copy is essential: merging edits the tree in place, and a plain QDomDocument copy
    // would share its nodes with the cache and so with every other client.
    QDomDocument doc = cache.document.cloneNode(true).toDocument();
    VeskoPrivate::fillTranslationDomains(doc, d->m_textTagNames);
    setDOMDocument(doc, false);
}

// In test mode the built-in document is used whatever the user's configuration holds, which keeps
// results reproducible. Otherwise a file in the configuration directories takes precedence over
// the resource.
QString ZVelmClient::standardsXmlFileLocation()
{
    if (QStandardPaths::isTestModeEnabled()) {
        return s_standardsResource;
    }
    const QString file
        = QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("ui/ui_standards.rc"));
    return file.isEmpty() ? QString(s_standardsResource) : file;
}

void ZVelmClient::setVelmBuildDocument(const QDomDocument &doc)
{
    Q_D(ZVelmClient);
    d->m_buildDocument = doc;
}

QDomDocument ZVelmClient::velmBuildDocument() const
{
    Q_D(const ZVelmClient);
    return d->m_buildDocument;
}

void ZVelmClient::setFactory(ZVelmFactory *factory)
{
    Q_D(ZVelmClient);
    d->m_factory = factory;
}

ZVelmFactory *ZVelmClient::factory() const
{
    Q_D(const ZVelmClient);
    return d->m_factory.data();
}

ZVelmClient *ZVelmClient::parentClient() const
{
    Q_D(const ZVelmClient);
    return d->m_parent;
}

// A child has one parent at a time, so it is taken from the former one first. Inserting it again
// under the same parent moves it to the end without creating a duplicate. The child is not owned.
void ZVelmClient::insertChildClient(ZVelmClient *child)
{
    Q_D(ZVelmClient);
    if (!child) {
        return;
    }
    if (child->d_func()->m_parent) {
        child->d_func()->m_parent->removeChildClient(child);
    }
    d->m_children.append(child);
    child->d_func()->m_parent = this;
}

void ZVelmClient::removeChildClient(ZVelmClient *child)
{
    Q_D(ZVelmClient);
    if (!child) {
        return;
    }
    d->m_children.removeAll(child);
    child->d_func()->m_parent = nullptr;
}

QList<ZVelmClient *> ZVelmClient::childClients()
{
    Q_D(ZVelmClient);
    return d->m_children;
}

void ZVelmClient::setClientBuilder(ZVelmBuilder *builder)
{
    Q_D(ZVelmClient);
    d->m_builder = builder;
}

ZVelmBuilder *ZVelmClient::clientBuilder() const
{
    Q_D(const ZVelmClient);
    return d->m_builder;
}

// Without a factory the call has no effect and the list is not remembered, so it has to be plugged
// again once the client has been added to one.
void ZVelmClient::plugActionList(const QString &name, const QList<QAction *> &actionList)
{
    if (ZVelmFactory *f = factory()) {
        f->plugActionList(this, name, actionList);
    }
}

void ZVelmClient::unplugActionList(const QString &name)
{
    if (ZVelmFactory *f = factory()) {
        f->unplugActionList(this, name);
    }
}

QString ZVelmClient::findMostRecentXMLFile(const QStringList &files, QString &doc)
{
    return VeskoPrivate::DocumentVersionSelector(files).choose(doc);
}

QString ZVelmClient::findVersionNumber(const QString &xml)
{
    return VeskoPrivate::DocumentVersionSelector::findVersionNumber(xml);
}

// Called while the document is being built, once per name under an enable element. The first name
// for a state creates its entry.
void ZVelmClient::addStateActionEnabled(const QString &state, const QString &action)
{
    Q_D(ZVelmClient);
    d->m_actionsStateMap[state].actionsToEnable.append(action);
}

void ZVelmClient::addStateActionDisabled(const QString &state, const QString &action)
{
    Q_D(ZVelmClient);
    d->m_actionsStateMap[state].actionsToDisable.append(action);
}

// Returns a copy, so the loops in stateChanged() are not affected if the map changes meanwhile.
// Asking for an unknown state adds an empty entry for it.
ZVelmClient::StateActions ZVelmClient::getActionsToChangeForState(const QString &state)
{
    Q_D(ZVelmClient);
    return d->m_actionsStateMap[state];
}

// Covers the whole tree of child clients as it stands now; a child inserted later is not
// associated with the widget by this call.
void ZVelmClient::beginXMLPlug(QWidget *widget)
{
    Q_D(ZVelmClient);
    actionCollection()->addAssociatedWidget(widget);
    for (ZVelmClient *child : qAsConst(d->m_children)) {
        child->beginXMLPlug(widget);
    }
}

void ZVelmClient::endXMLPlug() { }

// Counterpart of beginXMLPlug(): walks the same tree and has to be given the same widget to undo
// the association.
void ZVelmClient::prepareXMLUnplug(QWidget *widget)
{
    Q_D(ZVelmClient);
    actionCollection()->removeAssociatedWidget(widget);
    for (ZVelmClient *child : qAsConst(d->m_children)) {
        child->prepareXMLUnplug(widget);
    }
}

void ZVelmClient::virtual_hook(int id, void *data)
{
    Q_UNUSED(id)
    Q_UNUSED(data)
}
