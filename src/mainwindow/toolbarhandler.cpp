/*
 * Keeps the toolbar show/hide entry in one window's Settings menu in step with that window's
 * toolbars. Both constructors go through init(), which supplies a small GUI description with one
 * named action list and listens for clients joining the window's factory. Each such event, and
 * each opening of a menu that shows the entry, runs setupActions(), which compares the present
 * toolbars with those of the last build and rebuilds only on a difference. m_toolBars and
 * m_actions carry that state from one run to the next.
 */
#include "toolbarhandler_p.h"

#include "zvelmdebug_p.h"
#include <zactioncollection.h>
#include <zactionmenu.h>
#include <zauthorized.h>
#include <zlocalizedstring.h>
#include <zstandardshortcut.h>
#include <ztoggletoolbaraction.h>
#include <ztoolbar.h>
#include <zvelmfactory.h>
#include <zvelmwindow.h>

#include <QMenu>

namespace
{
const char guiDescription[] = "<!DOCTYPE gui>\n"
                              "<gui name=\"StandardToolBarMenuHandler\">\n"
                              "<MenuBar>\n"
                              "    <Menu name=\"settings\">\n"
                              "        <ActionList name=\"%1\" />\n"
                              "    </Menu>\n"
                              "</MenuBar>\n"
                              "</gui>\n";
}

namespace VeskoPrivate
{
ToolBarHandler::ToolBarHandler(ZVelmWindow *mainWindow)
    : QObject(mainWindow)
    , ZVelmClient(mainWindow)
{
    init(mainWindow);
}

ToolBarHandler::ToolBarHandler(ZVelmWindow *mainWindow, QObject *parent)
    : QObject(parent)
    , ZVelmClient(mainWindow)
{
    init(mainWindow);
}

ToolBarHandler::~ToolBarHandler()
{
    // The pointers are guarded: an action already destroyed elsewhere reads as null here, and
    // deleting null does nothing.
    for (const QPointer<QAction> &action : qAsConst(m_actions)) {
        delete action.data();
    }
    m_actions.clear();
}

QString ToolBarHandler::actionListName()
{
    return QStringLiteral("show_menu_and_toolbar_actionlist");
}

void ToolBarHandler::init(ZVelmWindow *mainWindow)
{
    m_mainWindow = mainWindow;
    connect(mainWindow->guiFactory(), &ZVelmFactory::clientAdded, this, &ToolBarHandler::clientAdded);
    // The built-in description is a fallback for a client that has no document yet; its %1 becomes
    // the list name that setupActions() later plugs into.
    if (domDocument().documentElement().isNull()) {
        setXML(QString::fromLatin1(guiDescription).arg(actionListName()), false);
    }
}

QAction *ToolBarHandler::toolBarMenuAction()
{
    // The list holds at most one entry, the lone toggle or the submenu action, so the first live
    // one is the answer.
    for (const QPointer<QAction> &action : qAsConst(m_actions)) {
        if (action) {
            return action;
        }
    }
    return nullptr;
}

void ToolBarHandler::clientAdded(ZVelmClient *)
{
    setupActions();
}

void ToolBarHandler::setupActions()
{
    if (!factory() || !m_mainWindow) {
        return;
    }

    QList<ZToolBar *> toolBars;
    const auto candidates = m_mainWindow->findChildren<ZToolBar *>();
    for (ZToolBar *toolBar : candidates) {
        // a main window nested inside this one keeps its own toolbars
        if (toolBar->mainWindow() == m_mainWindow) {
            toolBars.append(toolBar);
        }
    }

    // Equal counts are not enough. If one of two toolbars was replaced, the old list is [A, null]
    // and the new one [A, C]: both count 2, A is found, C is not, so the entry is rebuilt.
    bool changed = toolBars.count() != m_toolBars.count();
    for (int i = 0; !changed && i < toolBars.count(); ++i) {
        changed = !m_toolBars.contains(toolBars.at(i));
    }
    if (!changed) {
        return;
    }

    // Unplugging comes first, while the plugged actions still exist; they are deleted right after.
    unplugActionList(actionListName());
    for (const QPointer<QAction> &action : qAsConst(m_actions)) {
        delete action.data();
    }
    m_actions.clear();

    ZActionCollection *collection = actionCollection();
    QList<QAction *> toggleActions;
    for (ZToolBar *toolBar : qAsConst(toolBars)) {
        auto *action = new ZToggleToolBarAction(toolBar, toolBar->windowTitle(), collection);
        collection->addAction(toolBar->objectName(), action);
        toggleActions.append(action);
    }

    if (toggleActions.count() == 1) {
        QAction *action = toggleActions.first();
        action->setText(ZStandardShortcut::label(ZStandardShortcut::ShowToolbar));
        m_actions.append(action);
    } else if (toggleActions.count() > 1) {
        auto *menuAction = new ZActionMenu(zi18nd("zvelm5", "Toolbars Shown").toString(), collection);
        collection->addAction(QStringLiteral("toolbars_submenu_action"), menuAction);
        for (QAction *action : qAsConst(toggleActions)) {
            menuAction->menu()->addAction(action);
        }
        m_actions.append(menuAction);
    }

    m_toolBars.clear();
    for (ZToolBar *toolBar : qAsConst(toolBars)) {
        m_toolBars.append(toolBar);
    }

    collection->readSettings();

    QList<QAction *> plugged;
    for (const QPointer<QAction> &action : qAsConst(m_actions)) {
        plugged.append(action);
    }
    if (ZAuthorized::authorizeAction(QStringLiteral("options_show_toolbar"))) {
        plugActionList(actionListName(), plugged);
    }

    // opening the menu checks again, so toolbars made later still get an entry
    for (QAction *action : qAsConst(plugged)) {
        // An action knows its menus only once it is plugged, so this has to follow
        // plugActionList(). The unique connection keeps repeated rebuilds from stacking calls on
        // the same menu.
        const auto widgets = action->associatedWidgets();
        for (QWidget *widget : widgets) {
            if (auto *menu = qobject_cast<QMenu *>(widget)) {
                connect(menu, &QMenu::aboutToShow, this, &ToolBarHandler::setupActions, Qt::UniqueConnection);
            }
        }
    }
}
} // namespace VeskoPrivate
