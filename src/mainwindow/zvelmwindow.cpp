/*
 * Builds a main window's menus, toolbars and status bar from a description document and keeps them
 * in step with the saved layout. The window is both client and builder of a factory that is
 * created on first use. setupGUI() registers the standard actions, lets createGUI() rebuild
 * everything through the factory, then settles size and auto-saving. Later rebuilds, such as after
 * toolbar editing, take the client out of the factory, add it again and reapply the stored layout.
 * The private record shared with ZMainWindow holds the state, including the flag that keeps
 * rebuilds from counting as layout changes.
 */
#include "zvelmwindow.h"
#include "zvelmwindow_p.h"

#include "toolbarhandler_p.h"
#include "zvelmdebug_p.h"
#include <zactioncollection.h>
#include <zaboutdata.h>
#include <zcommandbar.h>
#include <zconfiggroup.h>
#include <zedittoolbar.h>
#include <zhelpmenu.h>
#include <zlocalizedstring.h>
#include <zmessagebox.h>
#include <zsharedconfig.h>
#include <zstandardaction.h>
#include <ztoolbar.h>
#include <zvelmfactory.h>

#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStatusBar>

namespace
{
// Where users report clashes between an application's shortcuts.
const QString bugTrackerUrl = QStringLiteral("https://bugs.vesko.org/");

// Walks the client tree depth first, a parent before its children, and this order becomes the
// order of the groups in the command bar. A client with an empty collection adds nothing itself,
// but its children are still visited.
void gatherCollections(ZVelmClient *client, QList<ZActionCollection *> &collections)
{
    ZActionCollection *collection = client->actionCollection();
    // a child client is also in the factory's list; its actions are offered once
    if (!collection->isEmpty() && !collections.contains(collection)) {
        collections.append(collection);
    }
    const auto children = client->childClients();
    for (ZVelmClient *child : children) {
        gatherCollections(child, collections);
    }
}
} // namespace

void ZVelmWindowPrivate::openCommandBar()
{
    Q_Q(ZVelmWindow);
    if (!commandBarEnabled || !q->actionCollection()) {
        return;
    }
    QList<ZActionCollection *> collections;
    const auto clients = q->guiFactory()->clients();
    for (ZVelmClient *client : clients) {
        gatherCollections(client, collections);
    }

    QVector<ZCommandBar::ActionGroup> groups;
    for (ZActionCollection *collection : qAsConst(collections)) {
        ZCommandBar::ActionGroup collectionGroup;
        collectionGroup.name = collection->componentDisplayName();
        const auto actions = collection->actions();
        for (QAction *action : actions) {
            QMenu *menu = action->menu();
            // A menu with entries becomes a group of its own, appended at once and so placed
            // before the group of its collection. An action whose menu is empty is treated like a
            // plain one. With a filled "File" menu and a plain "Reload" action, the groups are
            // "File" and then the component's name holding "Reload".
            if (menu && !menu->actions().isEmpty()) {
                groups.append({ZLocalizedString::removeAcceleratorMarker(action->text()), menu->actions()});
            } else if (!action->text().isEmpty()) {
                collectionGroup.actions.append(action);
            }
        }
        groups.append(collectionGroup);
    }

    QPointer<ZCommandBar> bar = new ZCommandBar(q);
    bar->setActions(groups);
    bar->exec();
    // the window may have been closed by the chosen action, taking the bar with it
    delete bar.data();
}

// The record allocated here is the one ZMainWindow works with too, so both levels share their
// state. ZVelmClient is a virtual base: it is constructed before ZMainWindow, and a derived class
// initialises it itself, which makes the call in this list count only for a plain ZVelmWindow.
ZVelmWindow::ZVelmWindow(QWidget *parent, Qt::WindowFlags flags)
    : ZVelmClient()
    , ZMainWindow(*new ZVelmWindowPrivate, parent, flags)
    , ZVelmBuilder(this)
{
    Q_D(ZVelmWindow);
    QAction *commandBarAction = new QAction(actionCollection());
    d->commandBarAction = commandBarAction;
    connect(commandBarAction, &QAction::triggered, this, [d] { d->openCommandBar(); });
    actionCollection()->addAction(QStringLiteral("open_zcommand_bar"), commandBarAction);
    commandBarAction->setIcon(QIcon::fromTheme(QStringLiteral("search")));
    commandBarAction->setText(zi18nd("zvelm5", "Find Action…").toString());
    // setCommandBarEnabled() restores this same key sequence, so the two places must change
    // together.
    ZActionCollection::setDefaultShortcut(commandBarAction, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
}

ZVelmWindow::~ZVelmWindow()
{
    Q_D(ZVelmWindow);
    // nothing torn down from here on is a layout change worth saving
    d->letDirtySettings = false;
    delete d->factory;
    d->factory = nullptr;
}

ZVelmFactory *ZVelmWindow::guiFactory()
{
    Q_D(ZVelmWindow);
    // Calling this creates the factory, so code that only wants to know whether the window is
    // already in one asks factory() and checks for null.
    if (!d->factory) {
        d->factory = new ZVelmFactory(this, this);
        connect(d->factory, &ZVelmFactory::makingChanges, this, [d](bool changing) {
            // a rebuild moves toolbars around; that is not the user changing the layout
            d->letDirtySettings = !changing;
        });
    }
    return d->factory;
}

bool ZVelmWindow::event(QEvent *event)
{
    return ZMainWindow::event(event);
}

void ZVelmWindow::setupGUI(StandardWindowOptions options, const QString &xmlFile)
{
    // Negative dimensions mean that there is no default size; the other overload tests for that
    // before resizing.
    setupGUI(QSize(-1, -1), options, xmlFile);
}

// The order matters: the standard actions enter the collection before createGUI() runs, so the
// document can place them, and auto-saving is set up last, when the bars and the initial size
// exist. Each option is tested on its own, so ToolBar | Create (1 + 16 = 17) gives no status bar
// and no saving.
void ZVelmWindow::setupGUI(const QSize &defaultSize, StandardWindowOptions options, const QString &xmlFile)
{
    Q_D(ZVelmWindow);

    if (options & Keys) {
        ZStandardAction::create(ZStandardAction::KeyBindings, guiFactory(), &ZVelmFactory::showConfigureShortcutsDialog,
            actionCollection());
    }

    if (options & StatusBar) {
        statusBar();
        createStandardStatusBarAction();
    }

    if (options & ToolBar) {
        setStandardToolBarMenuEnabled(true);
        // Created without receiver and slot, because the connection has to be a queued one and is
        // made separately below.
        QAction *configure
            = ZStandardAction::create(ZStandardAction::ConfigureToolbars, nullptr, nullptr, actionCollection());
        // the editor must open after the menu or toolbar event that asked for it is over
        connect(configure, &QAction::triggered, this, &ZVelmWindow::configureToolbars, Qt::QueuedConnection);
    }

    d->defaultSize = defaultSize;

    if (options & Create) {
        createGUI(xmlFile);
    }

    // Both dimensions must be non-negative: 800 x 600 is applied, while 800 x -1 counts as no
    // default. In that case only a window that is not shown yet is fitted to its contents; a
    // visible one keeps its current size.
    if (d->defaultSize.width() >= 0 && d->defaultSize.height() >= 0) {
        resize(d->defaultSize);
    } else if (isHidden()) {
        adjustSize();
    }

    if (options & Save) {
        // A valid group chosen earlier is kept, so calling setupGUI() does not move the settings
        // to "MainWindow".
        const ZConfigGroup group = autoSaveConfigGroup();
        if (group.isValid()) {
            setAutoSaveSettings(group, true);
        } else {
            setAutoSaveSettings(QStringLiteral("MainWindow"), true);
        }
    }
}

// Can be called repeatedly, since it starts by clearing the previous result. The client leaves the
// factory first, so that the factory takes down what it built before the menu bar is cleared and
// the remaining toolbars are deleted.
void ZVelmWindow::createGUI(const QString &xmlFile)
{
    Q_D(ZVelmWindow);
    ZVelmFactory *factory = guiFactory();
    factory->removeClient(this);

    menuBar()->clear();

    // Iterates over its own copy of the list, because deleting a toolbar also removes it from the
    // window.
    const auto bars = toolBars();
    for (ZToolBar *toolBar : bars) {
        delete toolBar;
    }

    if (d->helpMenuEnabled) {
        // made anew so that it follows the application data registered since the last build
        delete d->helpMenu;
        d->helpMenu = new ZHelpMenu(this, ZAboutData::applicationData(), true);
        ZActionCollection *actions = actionCollection();
        for (const auto id : {ZHelpMenu::menuHelpContents, ZHelpMenu::menuWhatsThis, ZHelpMenu::menuReportBug,
                              ZHelpMenu::menuSwitchLanguage, ZHelpMenu::menuAboutApp, ZHelpMenu::menuAboutVesko,
                              ZHelpMenu::menuDonate}) {
            // An entry may be unavailable and yield null. The others are registered under their
            // object names, the names by which a document can refer to them.
            if (QAction *action = d->helpMenu->action(id)) {
                actions->addAction(action->objectName(), action);
            }
        }
    }

    // For a component named "editor" the default is "editorui.rc".
    const QString windowXmlFile = xmlFile.isNull() ? componentName() + QStringLiteral("ui.rc") : xmlFile;

    // The parameter hides the method of the same name, hence the explicit this. Rebuilding from
    // the same file passes silently; a different one is only warned about, and the build goes on
    // with the new file.
    const QString earlierFile = this->xmlFile();
    if (!earlierFile.isEmpty() && earlierFile != windowXmlFile) {
        qCWarning(ZVELM_LOG).noquote() << "You called setXMLFile(" << earlierFile << ") and then createGUI or setupGUI,"
                                       << "which also calls setXMLFile and will overwrite the file you have "
                                          "previously set.\n"
                                       << "You should call createGUI(" << earlierFile << ") or setupGUI(<options>,"
                                       << earlierFile << ") instead.";
    }

    // The standards document has to be loaded first, as the window's file is then merged into it.
    // The build document is emptied so that nothing set for an earlier build carries over. Adding
    // the client back to the factory comes last, because that is what triggers the building.
    loadStandardsXmlFile();
    setXMLFile(windowXmlFile, true);
    setVelmBuildDocument(QDomDocument());

    factory->reset();
    factory->addClient(this);

    checkAmbiguousShortcuts();
}

void ZVelmWindow::createStandardStatusBarAction()
{
    Q_D(ZVelmWindow);
    if (!d->showStatusBarAction) {
        QAction *action = ZStandardAction::create(ZStandardAction::ShowStatusbar, nullptr, nullptr, actionCollection());
        d->showStatusBarAction = action;
        // Uses triggered, which only user activation emits, whereas toggled also follows
        // setChecked(). Restoring the bar's state from code therefore updates its visibility
        // without marking the settings dirty.
        connect(action, &QAction::triggered, this, &ZMainWindow::setSettingsDirty);
        QStatusBar *bar = statusBar();
        connect(action, &QAction::toggled, bar, &QWidget::setVisible);
        // checked means "shown": a bar not hidden explicitly appears with its window
        action->setChecked(!bar->isHidden());
    } else {
        // refresh the texts, for instance after the language changed
        QAction *fresh = ZStandardAction::showStatusbar(nullptr, nullptr, nullptr);
        d->showStatusBarAction->setText(fresh->text());
        d->showStatusBarAction->setWhatsThis(fresh->whatsThis());
        // The temporary action has no parent, so it must be deleted here.
        delete fresh;
    }
}

void ZVelmWindow::setStandardToolBarMenuEnabled(bool enable)
{
    Q_D(ZVelmWindow);
    // Repeating the current setting does nothing. The handler is itself a GUI client, so it joins
    // the factory at once if the window is already in one.
    if (enable && !d->toolBarHandler) {
        d->toolBarHandler = new VeskoPrivate::ToolBarHandler(this);
        if (ZVelmFactory *f = factory()) {
            f->addClient(d->toolBarHandler);
        }
    } else if (!enable && d->toolBarHandler) {
        if (ZVelmFactory *f = factory()) {
            // Must precede the deletion, or the factory would be left with a dangling client.
            f->removeClient(d->toolBarHandler);
        }
        delete d->toolBarHandler;
        d->toolBarHandler = nullptr;
    }
}

bool ZVelmWindow::isStandardToolBarMenuEnabled() const
{
    Q_D(const ZVelmWindow);
    return d->toolBarHandler != nullptr;
}

QAction *ZVelmWindow::toolBarMenuAction()
{
    Q_D(ZVelmWindow);
    return d->toolBarHandler ? d->toolBarHandler->toolBarMenuAction() : nullptr;
}

void ZVelmWindow::setupToolbarMenuActions()
{
    Q_D(ZVelmWindow);
    if (d->toolBarHandler) {
        d->toolBarHandler->setupActions();
    }
}

void ZVelmWindow::setHelpMenuEnabled(bool enabled)
{
    Q_D(ZVelmWindow);
    // Only records the choice. createGUI() reads it, so this must be called before the build it is
    // meant to affect.
    d->helpMenuEnabled = enabled;
}

bool ZVelmWindow::isHelpMenuEnabled() const
{
    Q_D(const ZVelmWindow);
    return d->helpMenuEnabled;
}

void ZVelmWindow::setCommandBarEnabled(bool enabled)
{
    Q_D(ZVelmWindow);
    if (enabled) {
        ZActionCollection::setDefaultShortcut(d->commandBarAction, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    } else {
        // Releases the key sequence for other uses. The action stays in the collection, but
        // openCommandBar() checks the flag, so triggering it in another way opens nothing either.
        ZActionCollection::setDefaultShortcuts(d->commandBarAction, {});
    }
    d->commandBarEnabled = enabled;
}

bool ZVelmWindow::isCommandBarEnabled() const
{
    Q_D(const ZVelmWindow);
    return d->commandBarEnabled;
}

// Remembers the first enabled action seen for each key sequence and compares later ones with it.
// If A, B and C share a sequence, the reports are A with B and A with C. Disabled actions neither
// claim a sequence nor clash.
void ZVelmWindow::checkAmbiguousShortcuts()
{
    ZActionCollection *collection = actionCollection();
    QAction *cut = collection->action(QStringLiteral("edit_cut"));
    QAction *del = collection->action(QStringLiteral("deletefile"));

    QHash<QKeySequence, QAction *> owners; // equal sequences have equal portable texts
    const auto actions = collection->actions();
    for (QAction *action : actions) {
        if (!action->isEnabled()) {
            continue;
        }
        const auto shortcuts = action->shortcuts();
        for (const QKeySequence &sequence : shortcuts) {
            if (sequence.isEmpty()) {
                continue;
            }
            const auto it = owners.constFind(sequence);
            if (it == owners.constEnd()) {
                owners.insert(sequence, action);
                continue;
            }
            QAction *earlier = it.value();
            // Shift+Delete as cut's alternative shortcut is an old convention; deleting a file wins
            if (cut && del && ((earlier == cut && action == del) || (earlier == del && action == cut))) {
                QList<QKeySequence> cutShortcuts = cut->shortcuts();
                const int position = cutShortcuts.indexOf(sequence);
                // Only an alternative is given up, never the primary shortcut at position 0. If
                // cut has Ctrl+X and Shift+Del and the delete action has Shift+Del, the position
                // is 1 and cut keeps Ctrl+X. A clash over the primary shortcut falls through to
                // the report.
                if (position > 0) {
                    cutShortcuts.removeAt(position);
                    cut->setShortcuts(cutShortcuts);
                    continue;
                }
            }
            const QString earlierText = ZLocalizedString::removeAcceleratorMarker(earlier->text());
            const QString currentText = ZLocalizedString::removeAcceleratorMarker(action->text());
            const QString text
                = zi18nd("zvelm5",
                      "There are two actions (%1, %2) that want to use the same shortcut (%3). This is most "
                      "probably a bug. Please report it in ")
                      .subs(earlierText)
                      .subs(currentText)
                      .subs(sequence.toString(QKeySequence::NativeText))
                      .toString()
                + QStringLiteral("<a href=\"%1\">%1</a>").arg(bugTrackerUrl);
            // Identifies this pair of actions with this sequence, so silencing one report leaves
            // others active. "Cut", "Delete" and Shift+Del give "CutDeleteShift+Del"; the portable
            // form does not vary with the platform as the displayed one does.
            QString dontShowAgainName = earlierText + currentText + sequence.toString(QKeySequence::PortableText);
            dontShowAgainName.remove(QLatin1Char('\\'));
            ZMessageBox::information(this, text, zi18nd("zvelm5", "Ambiguous Shortcuts").toString(), dontShowAgainName,
                ZMessageBox::Notify | ZMessageBox::AllowLink);
        }
    }
}

void ZVelmWindow::applyMainWindowSettings(const ZConfigGroup &config)
{
    Q_D(ZVelmWindow);
    ZMainWindow::applyMainWindowSettings(config);
    // Looks the bar up instead of calling statusBar(), which would create a missing one. The
    // action is synchronised after the base class has applied the settings, as these may have
    // shown or hidden the bar.
    QStatusBar *bar = findChild<QStatusBar *>();
    if (d->showStatusBarAction && bar) {
        d->showStatusBarAction->setChecked(!bar->isHidden());
    }
}

void ZVelmWindow::finalizeGUI(ZVelmClient *client)
{
    ZVelmBuilder::finalizeGUI(client);
}

// A rebuild creates toolbars afresh, so their saved layout has to be applied again. Without
// auto-saving there is no group to read and nothing happens; the argument has no influence.
void ZVelmWindow::finalizeGUI(bool force)
{
    Q_UNUSED(force)
    if (autoSaveSettings() && autoSaveConfigGroup().isValid()) {
        applyMainWindowSettings(autoSaveConfigGroup());
    }
}

void ZVelmWindow::configureToolbars()
{
    Q_D(ZVelmWindow);
    // Keep the current layout: the editor rebuilds the toolbars, and saveNewToolbarConfig() reads this back.
    ZConfigGroup group(ZSharedConfig::openConfig(), QString());
    saveMainWindowSettings(group);
    // At most one editor exists: closing the dialog deletes it, which resets the guarded pointer,
    // and until then a further request shows the same dialog again.
    if (!d->toolBarEditor) {
        auto *dialog = new ZEditToolBar(guiFactory(), this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &ZEditToolBar::newToolBarConfig, this, &ZVelmWindow::saveNewToolbarConfig);
        d->toolBarEditor = dialog;
    }
    d->toolBarEditor->show();
}

// Re-adding the client rebuilds its GUI without the full createGUI() run, so the help menu and the
// shortcut check are left alone. The layout is applied afterwards, from the same group that
// configureToolbars() wrote; the two must keep naming the same one.
void ZVelmWindow::saveNewToolbarConfig()
{
    ZVelmFactory *factory = guiFactory();
    factory->removeClient(this);
    factory->addClient(this);
    applyMainWindowSettings(ZConfigGroup(ZSharedConfig::openConfig(), QString()));
}

void ZVelmWindow::slotStateChanged(const QString &newState)
{
    stateChanged(newState, StateApply);
}

void ZVelmWindow::slotStateChanged(const QString &newState, bool reverse)
{
    stateChanged(newState, reverse ? StateRevert : StateApply);
}
