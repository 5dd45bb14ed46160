/*
 * Gives the entries of watched menus a context menu for changing the shortcut and, in a main
 * window, for adding the action to a toolbar. The event filter leads to showContextMenu(), which
 * records the menu and action concerned and runs the context menu in a nested event loop; the
 * slots work on that record, which is cleared afterwards. Both slots look up the action's
 * collection through the builder's factory. A toolbar choice changes the live toolbar first and
 * then the client's local XML document.
 */
#include "zmenumenuhandler_p.h"

#include "zvelmdebug_p.h"
#include "zvelmdocument_p.h"

#include <zactioncollection.h>
#include <zguiitem.h>
#include <zlocalizedstring.h>
#include <zmainwindow.h>
#include <zselectaction.h>
#include <zshortcutwidget.h>
#include <zstandardguiitem.h>
#include <ztoolbar.h>
#include <zvelmbuilder.h>
#include <zvelmclient.h>
#include <zvelmfactory.h>

#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QMenu>
#include <QVBoxLayout>

namespace VeskoPrivate
{
// The select action is a child of the handler and is reused by each context menu; only its items
// are rebuilt.
ZMenuMenuHandler::ZMenuMenuHandler(ZVelmBuilder *builder)
    : m_builder(builder)
    , m_toolbarAction(new ZSelectAction(zi18nd("zvelm5", "Add to Toolbar").toString(), this))
{
    // a list to pick from, not a state to show
    m_toolbarAction->setCheckableItems(false);
    connect(m_toolbarAction, &ZSelectAction::indexTriggered, this, &ZMenuMenuHandler::slotAddToToolBar);
}

ZMenuMenuHandler::~ZMenuMenuHandler() = default;

void ZMenuMenuHandler::watchMenu(QMenu *menu)
{
    menu->installEventFilter(this);
}

QMenu *ZMenuMenuHandler::contextMenu() const
{
    return m_contextMenu;
}

bool ZMenuMenuHandler::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto *menu = qobject_cast<QMenu *>(watched);
        if (!menu) {
            break;
        }
        auto *e = static_cast<QContextMenuEvent *>(event);
        // A mouse request concerns the entry under the pointer. One from the keyboard concerns the
        // highlighted entry, whose centre serves as the position; with no entry highlighted,
        // nothing opens.
        if (e->reason() == QContextMenuEvent::Mouse) {
            showContextMenu(menu, e->pos());
        } else if (QAction *active = menu->activeAction()) {
            showContextMenu(menu, menu->actionGeometry(active).center());
        }
        event->accept();
        return true;
    }
    case QEvent::MouseButtonRelease:
        // the release that closes the context menu must not trigger the entry below it
        if (m_contextMenu && m_contextMenu->isVisible()) {
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        // A press outside an open context menu only closes it and does not also reach the watched
        // menu.
        if (m_contextMenu && m_contextMenu->isVisible()) {
            m_contextMenu->hide();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// Blocks until the context menu is closed. Separators and empty areas of the menu get none.
void ZMenuMenuHandler::showContextMenu(QMenu *menu, const QPoint &pos)
{
    QAction *action = menu->actionAt(pos);
    if (!action || action->isSeparator()) {
        return;
    }
    // Must be set before exec(), because the slots that read both fields run inside that call.
    m_popupMenu = menu;
    m_popupAction = action;

    // Has no parent; it is deleted by hand after exec(). The toolbar action added below survives
    // that, since the handler owns it.
    m_contextMenu = new QMenu;
    QAction *configure
        = m_contextMenu->addAction(zi18ndc("zvelm5", "@action:inmenu", "Configure Shortcut...").toString());
    connect(configure, &QAction::triggered, this, &ZMenuMenuHandler::slotSetShortcut);
    if (qobject_cast<ZMainWindow *>(m_builder->widget())) {
        m_contextMenu->addAction(m_toolbarAction);
        buildToolbarAction();
    }
    m_contextMenu->exec(menu->mapToGlobal(pos));

    // A QPointer, so this deletes null, which is harmless, if the menu was already destroyed
    // during exec().
    delete m_contextMenu.data();
    m_contextMenu = nullptr;
    m_popupMenu = nullptr;
    m_popupAction = nullptr;
}

void ZMenuMenuHandler::buildToolbarAction()
{
    auto *window = qobject_cast<ZMainWindow *>(m_builder->widget());
    if (!window) {
        return;
    }
    // One name per toolbar, in the order of toolBars(). slotAddToToolBar() applies the chosen
    // index to that same list, so leaving a toolbar out or sorting the names here would pick the
    // wrong one.
    QStringList names;
    const QList<ZToolBar *> bars = window->toolBars();
    for (ZToolBar *bar : bars) {
        names.append(bar->windowTitle().isEmpty() ? bar->objectName() : bar->windowTitle());
    }
    m_toolbarAction->setItems(names);
}

ZActionCollection *ZMenuMenuHandler::findCollection(QAction *action, QList<ZActionCollection *> *all) const
{
    // The factory is reachable only if the builder object is a client too; otherwise the result is
    // null and the list stays empty.
    auto *client = dynamic_cast<ZVelmClient *>(m_builder);
    ZVelmFactory *factory = client ? client->factory() : nullptr;
    if (!factory) {
        return nullptr;
    }
    ZActionCollection *found = nullptr;
    const QList<ZVelmClient *> clients = factory->clients();
    for (ZVelmClient *c : clients) {
        ZActionCollection *collection = c->actionCollection();
        if (!collection) {
            continue;
        }
        if (all) {
            all->append(collection);
        }
        // The first match wins, but the loop goes on, because a caller that passes a list wants
        // the collections of all clients.
        if (!found && collection->actions().contains(action)) {
            found = collection;
        }
    }
    return found;
}

void ZMenuMenuHandler::slotSetShortcut()
{
    if (!m_popupMenu || !m_popupAction) {
        return;
    }
    // the dialog runs its own event loop: the menu and action may go away meanwhile
    const QPointer<QAction> action = m_popupAction;

    // On the stack, so the layout, the shortcut widget and the buttons go with it on each return.
    QDialog dialog(m_builder->widget());
    auto *layout = new QVBoxLayout(&dialog);
    auto *shortcutWidget = new ZShortcutWidget(&dialog);
    shortcutWidget->setShortcut(action->shortcuts());
    layout->addWidget(shortcutWidget);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    ZGuiItem::assign(buttons->button(QDialogButtonBox::Ok), ZStandardGuiItem::ok());
    ZGuiItem::assign(buttons->button(QDialogButtonBox::Cancel), ZStandardGuiItem::cancel());
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    QList<ZActionCollection *> collections;
    const QPointer<ZActionCollection> parentCollection = findCollection(action, &collections);
    // Lets the widget compare a new shortcut with the actions of all clients, not just those of
    // the owning collection.
    shortcutWidget->setCheckActionCollections(collections);

    // The QPointer is tested after exec(), since the action may have been deleted while the dialog
    // was open.
    if (dialog.exec() != QDialog::Accepted || !action) {
        return;
    }
    action->setShortcuts(shortcutWidget->shortcut());
    shortcutWidget->applyStealShortcut();
    // Without a collection the new shortcut still applies to the running action, but nothing is
    // saved here.
    if (parentCollection) {
        parentCollection->writeSettings();
    }
}

void ZMenuMenuHandler::slotAddToToolBar(int index)
{
    auto *window = qobject_cast<ZMainWindow *>(m_builder->widget());
    if (!window || !m_popupMenu || !m_popupAction) {
        return;
    }
    QAction *action = m_popupAction;
    ZActionCollection *collection = findCollection(action);
    if (!collection) {
        qCWarning(ZVELM_LOG).noquote() << QStringLiteral("Cannot find the action collection for action ")
                + action->objectName();
        return;
    }
    const QList<ZToolBar *> bars = window->toolBars();
    // The index refers to the list as it was when the context menu was built, so it is checked
    // against the current one.
    if (index < 0 || index >= bars.size()) {
        return;
    }
    ZToolBar *bar = bars.at(index);
    bar->addAction(action);

    // From here on only the saved document is concerned; the action is already on the live
    // toolbar.
    const ZVelmClient *client = collection->parentGUIClient();
    if (!client) {
        return;
    }
    QDomDocument document;
    // the same guarded reading as every other document: the user's file may be anything
    VeskoPrivate::parseDocument(document, ZVelmFactory::readConfigFile(client->xmlFile(), client->componentName()));
    QDomElement root = document.documentElement();
    if (root.isNull()) {
        // nothing to add to: writing a document of one toolbar would hide the client's menus
        qCWarning(ZVELM_LOG).noquote() << QStringLiteral("Cannot read the GUI description document ")
                + client->xmlFile();
        return;
    }
    QDomElement toolBarElement;
    // The tag is compared without regard to case, the name exactly: for a bar named "mainToolBar",
    // an element "toolbar" with that name matches, but one named "maintoolbar" does not.
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(QLatin1String("ToolBar"), Qt::CaseInsensitive) == 0
            && e.attribute(QStringLiteral("name")) == bar->objectName()) {
            toolBarElement = e;
            break;
        }
    }
    if (!toolBarElement.isNull() && toolBarElement.attribute(QStringLiteral("noEdit")) == QLatin1String("true")) {
        qCWarning(ZVELM_LOG) << "The toolbar is not editable";
        return;
    }
    if (toolBarElement.isNull()) {
        toolBarElement = document.createElement(QStringLiteral("ToolBar"));
        // Using the bar's object name lets the search above find this element the next time.
        toolBarElement.setAttribute(QStringLiteral("name"), bar->objectName());
        root.appendChild(toolBarElement);
    }
    // Called for its effect on the element; the returned value is not used.
    ZVelmFactory::findActionByName(toolBarElement, action->objectName(), true);
    // Written to the local file, not to the path in xmlFile() that was used for reading.
    ZVelmFactory::saveConfigFile(document, client->localXMLFile(), QString());
}
} // namespace VeskoPrivate
