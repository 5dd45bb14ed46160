/*
 * Edits toolbar definitions by changing DOM elements and showing them in two lists, available and
 * current actions. Loading wraps each document in an XmlData entry and picks a toolbar;
 * slotToolBarSelected() makes its element current and loadActions() fills both lists from it.
 * Buttons, double clicks and drops end in insertActive(), removeActive() or moveActive(), which
 * edit the element and mark its document through updateLocal(); insertions, removals and drops
 * then reload the lists. List items and elements are tied together by tag and name, not by row.
 * save() writes the marked documents and, with a factory, rebuilds the clients.
 */
#include "zedittoolbar_p.h"

#include "zicondialog.h"
#include "zlistwidgetsearchline.h"
#include "zseparator.h"
#include "ztoolbar_p.h"
#include "zvelmdebug_p.h"
#include "zvelmdocument_p.h"

#include <zactioncollection.h>
#include <zguiitem.h>
#include <zlocalizedstring.h>
#include <zstandardguiitem.h>
#include <zvelmfactory.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace VeskoPrivate
{
namespace
{
const QString tagAction = QStringLiteral("Action");
const QString tagSeparator = QStringLiteral("Separator");
const QString tagSpacer = QStringLiteral("Spacer");
const QString tagMerge = QStringLiteral("Merge");
const QString tagActionList = QStringLiteral("ActionList");
const QString tagToolBar = QStringLiteral("ToolBar");
const QString tagMenuBar = QStringLiteral("MenuBar");
const QString tagMenu = QStringLiteral("Menu");
// Together with the tag this is the key by which findElementForToolBarItem() finds an item's
// element, so separators and spacers get a generated name as well.
const QString attrName = QStringLiteral("name");
const QString attrNoMerge = QStringLiteral("noMerge");

// priority of actions whose text shows beside their icon
constexpr int normalPriority = QAction::NormalPriority;

QString separatorText()
{
    return zi18nd("zvelm5", "--- separator ---").toString();
}

QString spacerText()
{
    return zi18nd("zvelm5", "--- expanding spacer ---").toString();
}

QString actionItemText(const QString &text)
{
    return zi18ndc("zvelm5", "@item:intable Action name in toolbar editor", "%1")
        .subs(ZLocalizedString::removeAcceleratorMarker(text))
        .toString();
}
} // namespace

QString actionListMimeType()
{
    return QStringLiteral("application/x-vesko-action-list");
}

QString sourceListMimeType()
{
    return QStringLiteral("application/x-vesko-source-treewidget");
}

// Walks depth first: a ToolBar is taken or, with noEdit="true", left out, a MenuBar is skipped
// with its contents, and other elements are searched through their children. For a root with the
// children MenuBar, ToolBar a and a group holding ToolBar b, the result is a, b. A null start
// gives an empty list.
QList<QDomElement> findToolBars(const QDomElement &start)
{
    QList<QDomElement> list;
    for (QDomElement elem = start; !elem.isNull(); elem = elem.nextSiblingElement()) {
        if (elem.tagName() == tagToolBar) {
            if (elem.attribute(QStringLiteral("noEdit")) != QLatin1String("true")) {
                list.append(elem);
            }
        } else if (elem.tagName() != tagMenuBar) {
            list += findToolBars(elem.firstChildElement());
        }
    }
    return list;
}

// ----------------------------------------------------------------------------

ToolBarItem::ToolBarItem(QListWidget *parent, const QString &tag, const QString &name, const QString &statusText)
    : QListWidgetItem(parent)
    , m_internalTag(tag)
    , m_internalName(name)
    , m_statusText(statusText)
{
    // items are dragged, never dropped onto
    setFlags((flags() | Qt::ItemIsDragEnabled) & ~Qt::ItemIsDropEnabled);
}

ToolBarItem::~ToolBarItem() = default;

QByteArray ToolBarItem::toDragData() const
{
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // the toolbar and other library versions must read what we write
    stream.setVersion(QDataStream::Qt_5_15);
    stream << m_internalTag << m_internalName << m_statusText << m_isSeparator << m_isSpacer
           << m_isTextAlongsideIconHidden;
    return data;
}

// Reads into locals first, so a truncated record leaves the item as it was. Bytes after the sixth
// field are not looked at.
bool ToolBarItem::fromDragData(const QByteArray &data)
{
    QDataStream stream(data);
    stream.setVersion(QDataStream::Qt_5_15);
    QString tag;
    QString name;
    QString status;
    bool separator = false;
    bool spacer = false;
    bool hidden = false;
    stream >> tag >> name >> status >> separator >> spacer >> hidden;
    if (stream.status() != QDataStream::Ok) {
        return false;
    }
    m_internalTag = tag;
    m_internalName = name;
    m_statusText = status;
    m_isSeparator = separator;
    m_isSpacer = spacer;
    m_isTextAlongsideIconHidden = hidden;
    return true;
}

// ----------------------------------------------------------------------------

ToolBarListWidget::ToolBarListWidget(QWidget *parent)
    : QListWidget(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

ToolBarItem *ToolBarListWidget::currentItem() const
{
    return static_cast<ToolBarItem *>(QListWidget::currentItem());
}

void ToolBarListWidget::dropEvent(QDropEvent *event)
{
    // past QListWidget's own moving of items: every drop is decoded by dropMimeData()
    QAbstractItemView::dropEvent(event);
}

QStringList ToolBarListWidget::mimeTypes() const
{
    return {actionListMimeType()};
}

// Packs the first item alone; that is enough because a QListWidget allows a single selected item
// by default. The caller takes ownership of the result, and null for an empty list means that no
// drag starts.
QMimeData *ToolBarListWidget::mimeData(const QList<QListWidgetItem *> items) const
{
    if (items.isEmpty()) {
        return nullptr;
    }
    auto *mimedata = new QMimeData();
    const auto *item = static_cast<const ToolBarItem *>(items.first());
    mimedata->setData(actionListMimeType(), item->toDragData());
    mimedata->setData(sourceListMimeType(), m_activeList ? QByteArrayLiteral("active") : QByteArrayLiteral("inactive"));
    return mimedata;
}

// Turns a drop into the dropped() signal and does not edit the toolbar itself. The decoded item
// passes to the receiver, which deletes it: it must not be touched after the signal. Missing or
// malformed data returns false, so the drop is not accepted.
bool ToolBarListWidget::dropMimeData(int index, const QMimeData *mimeData, Qt::DropAction action)
{
    Q_UNUSED(action)
    const QByteArray data = mimeData->data(actionListMimeType());
    if (data.isEmpty()) {
        return false;
    }
    // Given this list as parent, the item is appended at once. With three items in the list, it
    // sits at row 3 while dropped() is handled.
    auto *item = new ToolBarItem(this);
    if (!item->fromDragData(data)) {
        delete item;
        return false;
    }
    const bool sourceIsActiveList = mimeData->data(sourceListMimeType()) == "active";
    Q_EMIT dropped(this, index, item, sourceIsActiveList);
    return true;
}

Qt::DropActions ToolBarListWidget::supportedDropActions() const
{
    return Qt::MoveAction;
}

// ----------------------------------------------------------------------------

IconTextEditDialog::IconTextEditDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(zi18ndc("zvelm5", "@title:window", "Change Text").toString());
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setClearButtonEnabled(true);
    auto *label = new QLabel(zi18nd("zvelm5", "Icon te&xt:").toString(), this);
    label->setBuddy(m_lineEdit);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_lineEdit, 0, 1);

    m_cbHidden = new QCheckBox(
        zi18ndc("zvelm5", "@option:check", "&Hide text when toolbar shows text alongside icons").toString(), this);
    grid->addWidget(m_cbHidden, 1, 1);
    layout->addLayout(grid);

    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ZGuiItem::assign(m_buttonBox->button(QDialogButtonBox::Ok), ZStandardGuiItem::ok());
    ZGuiItem::assign(m_buttonBox->button(QDialogButtonBox::Cancel), ZStandardGuiItem::cancel());
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttonBox);

    connect(m_lineEdit, &QLineEdit::textChanged, this, &IconTextEditDialog::slotTextChanged);
    m_lineEdit->setFocus();
    setFixedHeight(sizeHint().height());
}

void IconTextEditDialog::setIconText(const QString &text)
{
    m_lineEdit->setText(text);
}

QString IconTextEditDialog::iconText() const
{
    return m_lineEdit->text().trimmed();
}

void IconTextEditDialog::setTextAlongsideIconHidden(bool hidden)
{
    m_cbHidden->setChecked(hidden);
}

bool IconTextEditDialog::textAlongsideIconHidden() const
{
    return m_cbHidden->isChecked();
}

void IconTextEditDialog::slotTextChanged(const QString &text)
{
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
}

// ----------------------------------------------------------------------------

ZEditToolBarWidget::ZEditToolBarWidget(ZActionCollection *collection, QWidget *parent)
    : QWidget(parent)
    , m_collection(collection)
{
    setupLayout();
}

// The base class call has to be qualified: the override returns m_collection, which is still null
// at this point.
ZEditToolBarWidget::ZEditToolBarWidget(QWidget *parent)
    : QWidget(parent)
{
    // the client's own collection; it takes the editor's shortcuts in finishLoad()
    m_collection = ZVelmClient::actionCollection();
    setupLayout();
}

ZEditToolBarWidget::~ZEditToolBarWidget() = default;

ZActionCollection *ZEditToolBarWidget::actionCollection() const
{
    return m_collection;
}

void ZEditToolBarWidget::setupLayout()
{
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    m_emptyIcon = QPixmap(iconSize, iconSize);
    m_emptyIcon.fill(Qt::transparent);
    m_componentName = ZVelmClient::componentName();

    m_comboLabel = new QLabel(zi18nd("zvelm5", "&Toolbar:").toString(), this);
    m_toolbarCombo = new QComboBox(this);
    m_toolbarCombo->setObjectName(QStringLiteral("toolbarCombo"));
    m_comboLabel->setBuddy(m_toolbarCombo);
    m_comboSeparator = new ZSeparator(this);
    // activated() fires for a choice by the user but not for setCurrentIndex(), so code that
    // changes the index has to call slotToolBarSelected() itself.
    connect(m_toolbarCombo, QOverload<int>::of(&QComboBox::activated), this, &ZEditToolBarWidget::slotToolBarSelected);

    auto *inactiveLabel = new QLabel(zi18nd("zvelm5", "A&vailable actions:").toString(), this);
    m_inactiveList = new ToolBarListWidget(this);
    m_inactiveList->setObjectName(QStringLiteral("inactiveList"));
    m_inactiveList->setDragEnabled(true);
    m_inactiveList->setActiveList(false);
    m_inactiveList->setMinimumSize(180, 200);
    m_inactiveList->setDropIndicatorShown(false);
    inactiveLabel->setBuddy(m_inactiveList);
    connect(
        m_inactiveList, &QListWidget::itemSelectionChanged, this, &ZEditToolBarWidget::slotInactiveSelectionChanged);
    connect(m_inactiveList, &QListWidget::itemDoubleClicked, this, &ZEditToolBarWidget::slotInsertButton);
    connect(m_inactiveList, &ToolBarListWidget::dropped, this, &ZEditToolBarWidget::slotDropped);

    auto *inactiveFilter = new ZListWidgetSearchLine(this, m_inactiveList);
    inactiveFilter->setObjectName(QStringLiteral("inactiveFilter"));
    inactiveFilter->setPlaceholderText(zi18nd("zvelm5", "Filter").toString());

    auto *activeLabel = new QLabel(zi18nd("zvelm5", "Curr&ent actions:").toString(), this);
    m_activeList = new ToolBarListWidget(this);
    m_activeList->setObjectName(QStringLiteral("activeList"));
    m_activeList->setDragEnabled(true);
    m_activeList->setActiveList(true);
    m_activeList->setMinimumWidth(m_inactiveList->minimumWidth());
    m_activeList->setMinimumHeight(100);
    activeLabel->setBuddy(m_activeList);
    connect(m_activeList, &QListWidget::itemSelectionChanged, this, &ZEditToolBarWidget::slotActiveSelectionChanged);
    connect(m_activeList, &QListWidget::itemDoubleClicked, this, &ZEditToolBarWidget::slotRemoveButton);
    connect(m_activeList, &ToolBarListWidget::dropped, this, &ZEditToolBarWidget::slotDropped);

    auto *activeFilter = new ZListWidgetSearchLine(this, m_activeList);
    activeFilter->setObjectName(QStringLiteral("activeFilter"));
    activeFilter->setPlaceholderText(zi18nd("zvelm5", "Filter").toString());

    m_changeIcon = new QPushButton(zi18ndc("zvelm5", "@action:button", "Change &Icon...").toString(), this);
    m_changeIcon->setObjectName(QStringLiteral("changeIcon"));
    m_changeIcon->setIcon(QIcon::fromTheme(QStringLiteral("preferences-desktop-icons")));
    m_changeIcon->setEnabled(m_activeList->currentItem());
    connect(m_changeIcon, &QPushButton::clicked, this, &ZEditToolBarWidget::slotChangeIcon);

    m_changeIconText = new QPushButton(zi18ndc("zvelm5", "@action:button", "Change Te&xt...").toString(), this);
    m_changeIconText->setObjectName(QStringLiteral("changeText"));
    m_changeIconText->setIcon(QIcon::fromTheme(QStringLiteral("edit-rename")));
    m_changeIconText->setEnabled(m_activeList->currentItem());
    connect(m_changeIconText, &QPushButton::clicked, this, &ZEditToolBarWidget::slotChangeIconText);

    const bool rtl = QApplication::layoutDirection() == Qt::RightToLeft;
    m_upAction = new QToolButton(this);
    m_upAction->setObjectName(QStringLiteral("upButton"));
    m_upAction->setIcon(QIcon::fromTheme(QStringLiteral("go-up")));
    m_upAction->setEnabled(false);
    // Holding the button moves the item step by step, since moveActive() keeps it current.
    m_upAction->setAutoRepeat(true);
    connect(m_upAction, &QToolButton::clicked, this, &ZEditToolBarWidget::slotUpButton);

    m_insertAction = new QToolButton(this);
    m_insertAction->setObjectName(QStringLiteral("insertButton"));
    m_insertAction->setIcon(QIcon::fromTheme(rtl ? QStringLiteral("go-previous") : QStringLiteral("go-next")));
    m_insertAction->setEnabled(false);
    connect(m_insertAction, &QToolButton::clicked, this, &ZEditToolBarWidget::slotInsertButton);

    m_removeAction = new QToolButton(this);
    m_removeAction->setObjectName(QStringLiteral("removeButton"));
    m_removeAction->setIcon(QIcon::fromTheme(rtl ? QStringLiteral("go-next") : QStringLiteral("go-previous")));
    m_removeAction->setEnabled(false);
    connect(m_removeAction, &QToolButton::clicked, this, &ZEditToolBarWidget::slotRemoveButton);

    m_downAction = new QToolButton(this);
    m_downAction->setObjectName(QStringLiteral("downButton"));
    m_downAction->setIcon(QIcon::fromTheme(QStringLiteral("go-down")));
    m_downAction->setEnabled(false);
    m_downAction->setAutoRepeat(true);
    connect(m_downAction, &QToolButton::clicked, this, &ZEditToolBarWidget::slotDownButton);

    m_helpArea = new QLabel(this);
    m_helpArea->setWordWrap(true);

    auto *topLayout = new QVBoxLayout(this);
    topLayout->setContentsMargins(0, 0, 0, 0);

    auto *nameLayout = new QHBoxLayout();
    nameLayout->addWidget(m_comboLabel);
    nameLayout->addWidget(m_toolbarCombo);
    nameLayout->addStretch(1);
    topLayout->addLayout(nameLayout);
    topLayout->addWidget(m_comboSeparator);

    auto *listLayout = new QHBoxLayout();
    auto *inactiveLayout = new QVBoxLayout();
    inactiveLayout->addWidget(inactiveLabel);
    inactiveLayout->addWidget(inactiveFilter);
    inactiveLayout->addWidget(m_inactiveList, 1);
    listLayout->addLayout(inactiveLayout);

    auto *buttonLayout = new QGridLayout();
    buttonLayout->setSpacing(0);
    buttonLayout->setRowStretch(0, 10);
    buttonLayout->addWidget(m_upAction, 1, 1);
    buttonLayout->addWidget(m_removeAction, 2, 0);
    buttonLayout->addWidget(m_insertAction, 2, 2);
    buttonLayout->addWidget(m_downAction, 3, 1);
    buttonLayout->setRowStretch(4, 10);
    listLayout->addLayout(buttonLayout);

    auto *activeLayout = new QVBoxLayout();
    activeLayout->addWidget(activeLabel);
    activeLayout->addWidget(activeFilter);
    activeLayout->addWidget(m_activeList, 1);
    auto *changeLayout = new QHBoxLayout();
    changeLayout->addWidget(m_changeIcon);
    changeLayout->addStretch();
    changeLayout->addWidget(m_changeIconText);
    activeLayout->addLayout(changeLayout);
    listLayout->addLayout(activeLayout);

    topLayout->addLayout(listLayout, 10);
    topLayout->addWidget(m_helpArea);
    topLayout->addWidget(new ZSeparator(this));
}

// One editor loads once, whichever overload comes first; later calls return without effect. The
// dialog relies on this when it loads again on being shown, and creates a new editor to start
// over.
void ZEditToolBarWidget::load(const QString &resourceFile, bool global, const QString &defaultToolBar)
{
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    initOldStyle(resourceFile, global, defaultToolBar);
}

void ZEditToolBarWidget::load(ZVelmFactory *factory, const QString &defaultToolBar)
{
    if (m_loaded) {
        return;
    }
    m_loaded = true;
    initFromFactory(factory, defaultToolBar);
}

// Sets up two entries: the Local one holds the document as read from the file and is the one
// edited and saved, the Merged one is a snapshot of the client's document. Merged is neither
// listed in the selector nor written.
void ZEditToolBarWidget::initOldStyle(const QString &resourceFile, bool global, const QString &defaultToolBar)
{
    // The standards have to be loaded before setXML(), which then merges the file's text over
    // them.
    if (global) {
        loadStandardsXmlFile();
    }
    // For a component "demo" an empty name becomes "demoui.rc". A relative name is read with the
    // component name, an absolute path with an empty one.
    const QString fileName = resourceFile.isEmpty() ? m_componentName + QLatin1String("ui.rc") : resourceFile;
    const QString text
        = ZVelmFactory::readConfigFile(fileName, QDir::isRelativePath(fileName) ? m_componentName : QString());
    setXML(text, global);

    XmlData local(XmlData::Local, fileName, m_collection);
    QDomDocument localDocument;
    if (!text.isEmpty() && !parseDocument(localDocument, text)) {
        qCWarning(ZVELM_LOG).noquote() << "Cannot parse the toolbar document" << fileName;
    }
    local.setDomDocument(localDocument);
    m_entries.push_back(local);

    XmlData merged(XmlData::Merged, QString(), m_collection);
    // A QDomDocument is a shared handle, so a plain copy would still point at the client's nodes;
    // the deep clone is independent.
    merged.setDomDocument(domDocument().cloneNode().toDocument());
    m_entries.push_back(merged);

    loadToolBarCombo(defaultToolBar);
    finishLoad();
}

// Makes one entry for each client that has an XML file. The first of them becomes the Shell, the
// rest are Parts. Setting m_factory also makes save() rebuild the clients.
void ZEditToolBarWidget::initFromFactory(ZVelmFactory *factory, const QString &defaultToolBar)
{
    m_factory = factory;
    bool first = true;
    const QList<ZVelmClient *> clients = factory->clients();
    for (ZVelmClient *client : clients) {
        if (client->xmlFile().isEmpty()) {
            continue;
        }
        XmlData data(first ? XmlData::Shell : XmlData::Part, client->localXMLFile(), client->actionCollection());
        // Cloned so that edits stay out of the running window until they are saved.
        data.setDomDocument(client->domDocument().cloneNode().toDocument());
        m_entries.push_back(data);
        first = false;
    }
    loadToolBarCombo(defaultToolBar);
    finishLoad();

    ZActionCollection *own = ZVelmClient::actionCollection();
    own->addAssociatedWidget(this);
    const QList<QAction *> actions = own->actions();
    for (QAction *action : actions) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
}

void ZEditToolBarWidget::finishLoad()
{
    adjustSize();
    setMinimumSize(sizeHint());
}

// Lists the toolbars of the entries in order, so a combo index is the running number of a toolbar
// across entries. With two toolbars in the first entry and one in the second, index 2 is the
// second entry's toolbar. slotToolBarSelected() counts in the same way; both loops must skip the
// same entries.
void ZEditToolBarWidget::loadToolBarCombo(const QString &defaultToolBar)
{
    m_toolbarCombo->clear();
    int defaultIndex = -1;
    int count = 0;
    for (const XmlData &entry : m_entries) {
        if (entry.m_type == XmlData::Merged) {
            continue;
        }
        for (const QDomElement &toolBar : entry.m_toolBars) {
            QString title = toolBarTitle(toolBar);
            if (title.isEmpty()) {
                title = toolBar.attribute(attrName);
            }
            // With several clients the same title can occur twice; the root's name tells them
            // apart, as in "Main <demo>".
            if (entry.m_type == XmlData::Shell || entry.m_type == XmlData::Part) {
                title
                    += QLatin1String(" <") + entry.m_document.documentElement().attribute(attrName) + QLatin1Char('>');
            }
            m_toolbarCombo->addItem(title);
            if (defaultIndex == -1 && toolBar.attribute(attrName) == defaultToolBar) {
                defaultIndex = count;
            }
            ++count;
        }
    }
    const bool showCombo = count > 1;
    m_comboLabel->setVisible(showCombo);
    m_comboSeparator->setVisible(showCombo);
    m_toolbarCombo->setVisible(showCombo);
    // An unknown name falls back to the first toolbar. Without toolbars the combo box keeps the
    // index -1, and slotToolBarSelected() finds nothing to load.
    if (defaultIndex == -1) {
        defaultIndex = 0;
    }
    m_toolbarCombo->setCurrentIndex(defaultIndex);
    slotToolBarSelected(m_toolbarCombo->currentIndex());
}

void ZEditToolBarWidget::selectToolBar(int index)
{
    m_toolbarCombo->setCurrentIndex(index);
    slotToolBarSelected(index);
}

// Makes the toolbar with this running number current. It is also called with an unchanged index,
// to refill both lists after an edit. An index without a toolbar leaves the previous state as it
// is.
void ZEditToolBarWidget::slotToolBarSelected(int index)
{
    int count = 0;
    for (int i = 0; i < int(m_entries.size()); ++i) {
        XmlData &entry = m_entries[i];
        if (entry.m_type == XmlData::Merged) {
            continue;
        }
        for (const QDomElement &toolBar : qAsConst(entry.m_toolBars)) {
            if (count == index) {
                m_currentEntry = i;
                // A QDomElement is a handle: edits through it change the entry's document itself.
                m_currentToolBarElem = toolBar;
                loadActions(m_currentToolBarElem);
                if (entry.m_type == XmlData::Shell || entry.m_type == XmlData::Part) {
                    setDOMDocument(entry.m_document);
                }
                return;
            }
            ++count;
        }
    }
}

// Null until a toolbar has been selected. The pointer goes into the vector, so it must not be kept
// while entries are added.
XmlData *ZEditToolBarWidget::currentEntry()
{
    if (m_currentEntry < 0 || m_currentEntry >= int(m_entries.size())) {
        return nullptr;
    }
    return &m_entries[m_currentEntry];
}

// Fills the current list in document order from the children of elem and the available list with
// the collection's remaining named actions. The old items of both lists are deleted here, so
// pointers to them must not be used after a reload.
void ZEditToolBarWidget::loadActions(const QDomElement &elem)
{
    m_inactiveList->clear();
    m_activeList->clear();
    m_insertAction->setEnabled(false);
    m_removeAction->setEnabled(false);
    m_upAction->setEnabled(false);
    m_downAction->setEnabled(false);

    XmlData *entry = currentEntry();
    ZActionCollection *collection = entry ? entry->m_collection : m_collection;
    const QList<QAction *> actions = collection ? collection->actions() : QList<QAction *>();
    QSet<QString> used;
    int separators = 0;
    int spacers = 0;

    for (QDomElement it = elem.firstChildElement(); !it.isNull(); it = it.nextSiblingElement()) {
        const QString tag = it.tagName();
        if (tag == tagSeparator) {
            auto *item = new ToolBarItem(
                m_activeList, tagSeparator, QStringLiteral("separator_%1").arg(separators), QString());
            item->setSeparator(true);
            item->setText(separatorText());
            // Written into the document as well, or the item's element could not be found later.
            // Numbers restart at each load: two separators become separator_0 and separator_1.
            it.setAttribute(attrName, item->internalName());
            ++separators;
            continue;
        }
        if (tag == tagSpacer) {
            auto *item = new ToolBarItem(m_activeList, tagSpacer, QStringLiteral("spacer_%1").arg(spacers), QString());
            item->setSpacer(true);
            item->setText(spacerText());
            it.setAttribute(attrName, item->internalName());
            ++spacers;
            continue;
        }
        // Merge points and action lists show up just while they stand in the toolbar: the
        // available list is filled from actions, so they do not turn up there once removed.
        if (tag == tagMerge) {
            const QString name = it.attribute(attrName);
            auto *item = new ToolBarItem(m_activeList, tagMerge, name,
                zi18nd("zvelm5", "This element will be replaced with all the elements of an embedded component.")
                    .toString());
            item->setText(name.isEmpty() ? zi18nd("zvelm5", "<Merge>").toString()
                                         : zi18nd("zvelm5", "<Merge %1>").subs(name).toString());
            continue;
        }
        if (tag == tagActionList) {
            const QString name = it.attribute(attrName);
            auto *item = new ToolBarItem(m_activeList, tagActionList, name,
                zi18nd("zvelm5",
                    "This is a dynamic list of actions. You can move it, but if you remove it you will not be able "
                    "to re-add it.")
                    .toString());
            item->setText(zi18nd("zvelm5", "ActionList: %1").subs(name).toString());
            continue;
        }
        // A name without a matching action gives no item, yet its element stays in the document.
        // Rows can therefore differ from child positions, so edits must look up elements instead
        // of counting.
        const QString name = it.attribute(attrName);
        for (QAction *action : actions) {
            if (action->objectName() != name) {
                continue;
            }
            auto *item = new ToolBarItem(m_activeList, tag, action->objectName(), action->toolTip());
            item->setText(actionItemText(action->iconText()));
            item->setIcon(action->icon().isNull() ? QIcon(m_emptyIcon) : action->icon());
            item->setTextAlongsideIconHidden(action->priority() < normalPriority);
            used.insert(action->objectName());
            break;
        }
    }

    for (QAction *action : actions) {
        const QString name = action->objectName();
        if (name.isEmpty() || used.contains(name)) {
            continue;
        }
        auto *item = new ToolBarItem(m_inactiveList, tagAction, name, action->toolTip());
        item->setText(actionItemText(action->text()));
        item->setIcon(action->icon().isNull() ? QIcon(m_emptyIcon) : action->icon());
    }
    // Sorted before the separator and spacer go in, so that these two stay at rows 0 and 1.
    m_inactiveList->sortItems(Qt::AscendingOrder);

    // Numbered one past those in use: after separator_0 and separator_1 this is separator_2, so
    // inserting it does not clash with them. The null parent keeps it from being appended;
    // insertItem() then places it and takes ownership.
    auto *separator = new ToolBarItem(nullptr, tagSeparator, QStringLiteral("separator_%1").arg(separators), QString());
    separator->setSeparator(true);
    separator->setText(separatorText());
    m_inactiveList->insertItem(0, separator);

    auto *spacer = new ToolBarItem(nullptr, tagSpacer, QStringLiteral("spacer_%1").arg(spacers), QString());
    spacer->setSpacer(true);
    spacer->setText(spacerText());
    m_inactiveList->insertItem(1, spacer);
}

// Returns the first child whose name and tag both match, or a null element. The tag keeps an
// action apart from a separator of the same name; an element without a name attribute matches an
// item with an empty name.
QDomElement ZEditToolBarWidget::findElementForToolBarItem(const ToolBarItem *item) const
{
    for (QDomElement elem = m_currentToolBarElem.firstChildElement(); !elem.isNull();
         elem = elem.nextSiblingElement()) {
        if (elem.attribute(attrName) == item->internalName() && elem.tagName() == item->internalTag()) {
            return elem;
        }
    }
    return QDomElement();
}

// Adds an element for item to the document; the lists stay as they are until the caller reloads
// them. The item called before is the one that the new one follows. Without it, prepend chooses
// between the front and the end. The caller also has to emit enableOk().
void ZEditToolBarWidget::insertActive(ToolBarItem *item, ToolBarItem *before, bool prepend)
{
    if (!item || m_currentToolBarElem.isNull()) {
        return;
    }
    QDomDocument document = m_currentToolBarElem.ownerDocument();
    QDomElement newItem;
    if (item->isSeparator()) {
        newItem = document.createElement(tagSeparator);
    } else if (item->isSpacer()) {
        newItem = document.createElement(tagSpacer);
    } else {
        newItem = document.createElement(tagAction);
    }
    newItem.setAttribute(attrName, item->internalName());

    if (before) {
        const QDomElement elem = findElementForToolBarItem(before);
        if (elem.isNull()) {
            m_currentToolBarElem.appendChild(newItem);
        } else {
            m_currentToolBarElem.insertAfter(newItem, elem);
        }
    } else if (prepend) {
        m_currentToolBarElem.insertBefore(newItem, m_currentToolBarElem.firstChild());
    } else {
        m_currentToolBarElem.appendChild(newItem);
    }
    m_currentToolBarElem.setAttribute(attrNoMerge, QStringLiteral("1"));
    updateLocal(m_currentToolBarElem);
}

// Takes the element out of the document and leaves the list alone, so the caller has to reload it.
// Nothing is removed when item has no element in the toolbar.
void ZEditToolBarWidget::removeActive(ToolBarItem *item)
{
    if (!item || m_currentToolBarElem.isNull()) {
        return;
    }
    Q_EMIT enableOk(true);
    const QDomElement elem = findElementForToolBarItem(item);
    if (!elem.isNull()) {
        m_currentToolBarElem.removeChild(elem);
        m_currentToolBarElem.setAttribute(attrNoMerge, QStringLiteral("1"));
        updateLocal(m_currentToolBarElem);
    }
}

// Moves an item in the list and its element in the document, so the Up and Down buttons need no
// reload. The item ends up behind before, or at the front when before is null. An item without an
// element is left untouched.
void ZEditToolBarWidget::moveActive(ToolBarItem *item, ToolBarItem *before)
{
    if (!item) {
        return;
    }
    const QDomElement elem = findElementForToolBarItem(item);
    if (elem.isNull()) {
        return;
    }
    const int row = m_activeList->row(item);
    if (row >= 0) {
        m_activeList->takeItem(row);
    }
    // Counted after the item was taken out, since that shifts the rows behind it. Moving A behind
    // C in A, B, C leaves B, C; C is now at row 1, so A goes to row 2.
    const int newRow = before ? m_activeList->row(before) + 1 : 0;
    m_activeList->insertItem(newRow, item);
    // Taking the item out also dropped its selection. Setting it again updates the buttons through
    // slotActiveSelectionChanged().
    m_activeList->setCurrentItem(item);

    if (before) {
        const QDomElement beforeElem = findElementForToolBarItem(before);
        if (beforeElem != elem) {
            m_currentToolBarElem.insertAfter(elem, beforeElem);
        }
    } else {
        m_currentToolBarElem.insertBefore(elem, m_currentToolBarElem.firstChild());
    }
    m_currentToolBarElem.setAttribute(attrNoMerge, QStringLiteral("1"));
    updateLocal(m_currentToolBarElem);
}

// Marks the document of the edited toolbar for save(). With a factory that is all there is to do,
// as elem already belongs to that document. In collection mode the Local entry is marked, and elem
// is put into it if it is not the same node as the toolbar listed there.
void ZEditToolBarWidget::updateLocal(QDomElement &elem)
{
    XmlData *current = currentEntry();
    if (!current) {
        return;
    }
    for (XmlData &entry : m_entries) {
        if (entry.m_type == XmlData::Merged) {
            continue;
        }
        if (entry.m_type == XmlData::Shell || entry.m_type == XmlData::Part) {
            if (entry.m_fileName == current->m_fileName) {
                entry.m_modified = true;
                return;
            }
            continue;
        }
        entry.m_modified = true;
        QDomElement root = entry.m_document.documentElement();
        for (QDomElement &toolBar : entry.m_toolBars) {
            if (toolBar.tagName() == elem.tagName() && toolBar.attribute(attrName) == elem.attribute(attrName)) {
                if (toolBar != elem) {
                    root.replaceChild(elem, toolBar);
                    toolBar = elem;
                }
                return;
            }
        }
        if (!root.isNull() && elem.ownerDocument() == entry.m_document) {
            root.appendChild(elem);
        } else if (!root.isNull()) {
            // an element of another document must be copied into this one
            root.appendChild(entry.m_document.importNode(elem, true));
        }
    }
}

// Writes the icon into the document's action properties, not into the toolbar element, and updates
// the list item directly instead of reloading. An empty name, no current item or no entry changes
// nothing.
void ZEditToolBarWidget::changeIcon(const QString &iconName)
{
    ToolBarItem *item = m_activeList->currentItem();
    XmlData *entry = currentEntry();
    if (iconName.isEmpty() || !item || !entry) {
        return;
    }
    item->setIcon(QIcon::fromTheme(iconName));
    entry->m_modified = true;
    QDomElement props = ZVelmFactory::actionPropertiesElement(entry->m_document);
    QDomElement action = ZVelmFactory::findActionByName(props, item->internalName(), true);
    if (!action.isNull()) {
        action.setAttribute(QStringLiteral("icon"), iconName);
    }
    Q_EMIT enableOk(true);
}

// Stores just the attributes that differ, so hiding the text of an action does not also fix its
// wording. Without a difference the document is not marked as modified.
void ZEditToolBarWidget::changeText(const QString &text, bool hidden)
{
    ToolBarItem *item = m_activeList->currentItem();
    XmlData *entry = currentEntry();
    if (!item || !entry) {
        return;
    }
    const bool textChanged = item->text() != text;
    const bool hiddenChanged = item->isTextAlongsideIconHidden() != hidden;
    if (!textChanged && !hiddenChanged) {
        return;
    }
    item->setText(text);
    item->setTextAlongsideIconHidden(hidden);
    entry->m_modified = true;
    QDomElement props = ZVelmFactory::actionPropertiesElement(entry->m_document);
    QDomElement action = ZVelmFactory::findActionByName(props, item->internalName(), true);
    if (!action.isNull()) {
        if (textChanged) {
            action.setAttribute(QStringLiteral("iconText"), text);
        }
        if (hiddenChanged) {
            // Hidden text is stored as the priority 0, which loadActions() reads as hidden because
            // it is below QAction::NormalPriority.
            action.setAttribute(QStringLiteral("priority"), hidden ? 0 : normalPriority);
        }
    }
    Q_EMIT enableOk(true);
}

// A failed document does not stop the others; the result is false if at least one could not be
// written. m_modified stays set, so a later save writes the document again.
bool ZEditToolBarWidget::save()
{
    bool ok = true;
    for (XmlData &entry : m_entries) {
        if (!entry.m_modified || entry.m_type == XmlData::Merged) {
            continue;
        }
        const QDomNodeList menus = entry.m_document.elementsByTagName(tagMenu);
        for (int i = 0; i < menus.count(); ++i) {
            menus.item(i).toElement().setAttribute(attrNoMerge, QStringLiteral("1"));
        }
        if (!ZVelmFactory::saveConfigFile(entry.m_document, entry.m_fileName, QString())) {
            ok = false;
        }
    }
    // The rebuild follows even if nothing was written or a write failed.
    if (m_factory) {
        rebuildClients();
    }
    return ok;
}

// Works in three passes: remove the clients, reload their documents, add them again. No client is
// added before the documents have been read again. Without a factory it does nothing.
void ZEditToolBarWidget::rebuildClients()
{
    if (!m_factory) {
        return;
    }
    // A copy of the list, which stays complete while the factory loses its clients.
    const QList<ZVelmClient *> clients = m_factory->clients();
    for (auto it = clients.crbegin(); it != clients.crend(); ++it) {
        m_factory->removeClient(*it);
    }
    for (ZVelmClient *client : clients) {
        const QString file = client->xmlFile();
        if (file.isEmpty()) {
            continue;
        }
        const bool first = client == clients.first();
        client->setVelmBuildDocument(QDomDocument());
        if (first) {
            // As in initOldStyle(), the standards come before the file that is merged over them;
            // this is done for the first client alone.
            client->loadStandardsXmlFile();
        }
        client->setXMLFile(file, first, true);
    }
    for (ZVelmClient *client : clients) {
        m_factory->addClient(client);
    }
}

// The entries of this editor keep their old contents, so the dialog replaces the editor
// afterwards. A file that cannot be removed is logged and the loop goes on.
void ZEditToolBarWidget::resetFactoryDocuments()
{
    if (!m_factory) {
        return;
    }
    const QList<ZVelmClient *> clients = m_factory->clients();
    for (ZVelmClient *client : clients) {
        const QString file = client->localXMLFile();
        if (file.isEmpty()) {
            continue;
        }
        if (QFile::exists(file) && !QFile::remove(file)) {
            qCWarning(ZVELM_LOG).noquote() << "Could not delete" << file;
        }
    }
    rebuildClients();
}

QString ZEditToolBarWidget::statusTextMessage(const QString &status) const
{
    return zi18ndc("zvelm5", "@label Action tooltip in toolbar editor, below the action list", "%1")
        .subs(status)
        .toString();
}

void ZEditToolBarWidget::slotInactiveSelectionChanged()
{
    const QList<QListWidgetItem *> selected = m_inactiveList->selectedItems();
    if (selected.isEmpty()) {
        m_insertAction->setEnabled(false);
        m_helpArea->clear();
        return;
    }
    m_insertAction->setEnabled(true);
    m_helpArea->setText(statusTextMessage(static_cast<ToolBarItem *>(selected.first())->statusText()));
}

// Icon and text can be changed for Action items alone; separators, spacers, merge points and
// action lists can just be moved or removed. Up is off in row 0 and Down in the last row: with
// four items, that is row 3.
void ZEditToolBarWidget::slotActiveSelectionChanged()
{
    const QList<QListWidgetItem *> selected = m_activeList->selectedItems();
    ToolBarItem *item = selected.isEmpty() ? nullptr : static_cast<ToolBarItem *>(selected.first());
    m_removeAction->setEnabled(item);
    const bool isAction = item && item->internalTag() == tagAction;
    m_changeIcon->setEnabled(isAction);
    m_changeIconText->setEnabled(isAction);
    if (!item) {
        m_upAction->setEnabled(false);
        m_downAction->setEnabled(false);
        m_helpArea->clear();
        return;
    }
    const int row = m_activeList->row(item);
    m_upAction->setEnabled(row != 0);
    m_downAction->setEnabled(row != m_activeList->count() - 1);
    m_helpArea->setText(statusTextMessage(item->statusText()));
}

void ZEditToolBarWidget::slotInsertButton()
{
    ToolBarItem *item = m_inactiveList->currentItem();
    if (!item) {
        return;
    }
    // Copied now, because the reload below deletes the item.
    const QString name = item->internalName();
    insertActive(item, m_activeList->currentItem(), false);
    Q_EMIT enableOk(true);
    slotToolBarSelected(m_toolbarCombo->currentIndex());
    // The reload created new items, so the selection is restored by name. After inserting an
    // action, the next insertion then lands behind it.
    for (int row = 0; row < m_activeList->count(); ++row) {
        auto *found = static_cast<ToolBarItem *>(m_activeList->item(row));
        if (found->internalName() == name) {
            m_activeList->setCurrentItem(found);
            found->setSelected(true);
            break;
        }
    }
}

void ZEditToolBarWidget::slotRemoveButton()
{
    removeActive(m_activeList->currentItem());
    slotToolBarSelected(m_toolbarCombo->currentIndex());
}

// moveActive() puts the item behind another one, so moving up by one row means going behind the
// item two rows above. In A, B, C, moving C (row 2) up names A (row 0) and gives A, C, B. From row
// 1 there is no such item, and null means the front.
void ZEditToolBarWidget::slotUpButton()
{
    ToolBarItem *item = m_activeList->currentItem();
    if (!item) {
        return;
    }
    const int row = m_activeList->row(item);
    if (row <= 0) {
        return;
    }
    Q_EMIT enableOk(true);
    moveActive(item, row - 2 >= 0 ? static_cast<ToolBarItem *>(m_activeList->item(row - 2)) : nullptr);
}

// One row down means behind the next item: in A, B, C, moving A names B and gives B, A, C. The
// last row has no next item and returns early.
void ZEditToolBarWidget::slotDownButton()
{
    ToolBarItem *item = m_activeList->currentItem();
    if (!item) {
        return;
    }
    const int row = m_activeList->row(item);
    if (row < 0 || row + 1 >= m_activeList->count()) {
        return;
    }
    Q_EMIT enableOk(true);
    moveActive(item, static_cast<ToolBarItem *>(m_activeList->item(row + 1)));
}

void ZEditToolBarWidget::slotChangeIcon()
{
    const QString icon = ZIconDialog::getIcon(
        ZIconLoader::Toolbar, ZIconLoader::Action, false, 0, false, this, zi18nd("zvelm5", "Change Icon").toString());
    changeIcon(icon);
}

void ZEditToolBarWidget::slotChangeIconText()
{
    ToolBarItem *item = m_activeList->currentItem();
    if (!item) {
        return;
    }
    IconTextEditDialog dialog(this);
    dialog.setIconText(item->text());
    dialog.setTextAlongsideIconHidden(item->isTextAlongsideIconHidden());
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    changeText(dialog.iconText(), dialog.textAlongsideIconHidden());
}

// Applies a drop to the document. The index is the row in front of which the item lands, so its
// predecessor is at index - 1: index 2 in A, B, C means behind B. Index 0 gives no predecessor,
// which puts the item first.
void ZEditToolBarWidget::slotDropped(ToolBarListWidget *list, int index, ToolBarItem *item, bool sourceIsActiveList)
{
    if (list == m_activeList) {
        // the temporary item sits at the end of the list and must not count as a position
        ToolBarItem *before = nullptr;
        if (index > 0 && index - 1 < m_activeList->count() && m_activeList->item(index - 1) != item) {
            before = static_cast<ToolBarItem *>(m_activeList->item(index - 1));
        }
        if (sourceIsActiveList) {
            // The item is a decoded copy; its tag and name lead to the element that is moved,
            // while the original row goes away with the reload.
            moveActive(item, before);
        } else {
            insertActive(item, before, true);
        }
    } else if (list == m_inactiveList) {
        // Dropping here takes the item off the toolbar. An action dragged from this same list has
        // no element in the toolbar, so nothing is removed.
        removeActive(item);
    }
    // Has to come before the reload: the item still belongs to a list, whose clear() would
    // otherwise delete it first.
    delete item;
    Q_EMIT enableOk(true);
    slotToolBarSelected(m_toolbarCombo->currentIndex());
}
} // namespace VeskoPrivate
