// A GUI main window with two toolbars built from an installed document, and
// helpers to run toolbar context menus without blocking.
#ifndef TOOLBARFIXTURE_H
#define TOOLBARFIXTURE_H

#include "zvelmtest.h"

#include <zactioncollection.h>
#include <ztoolbar.h>
#include <zvelmwindow.h>

#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace ToolBarFixture
{
// The same name is written out in both paths and in document(), so a change here has to be made
// there too.
inline const QString component()
{
    return QStringLiteral("tbapp");
}

// The directory usr/share in the sandbox is what XDG_DATA_DIRS points at, so setupEnvironment()
// must have run first.
inline QString installedPath()
{
    return ZVelmTest::sandboxRoot() + QStringLiteral("/usr/share/zvelm5/tbapp/tbappui.rc");
}

// Resolves through XDG_DATA_HOME, so the user's copy stays in the sandbox, apart from the
// installed one.
inline QString userPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/zvelm5/tbapp/tbappui.rc");
}

// A null mainActions gives the main toolbar Open and Save, while an empty but non-null string
// leaves it without actions. Both values go into one arg() call, so a percent sign in one of them
// is not taken for a placeholder.
inline QByteArray document(const QString &version, const QString &mainActions = QString())
{
    return QStringLiteral("<!DOCTYPE gui>\n<gui name=\"tbapp\" version=\"%1\">\n"
                          "<MenuBar><Menu name=\"file\"><text>File</text><Action name=\"act_open\"/></Menu></MenuBar>\n"
                          "<ToolBar name=\"mainToolBar\"><text>Main Toolbar</text>%2</ToolBar>\n"
                          "<ToolBar name=\"extraToolBar\"><text>Extra Toolbar</text><Action name=\"act_extra\"/>"
                          "</ToolBar>\n</gui>\n")
        .arg(version,
            mainActions.isNull() ? QStringLiteral("<Action name=\"act_open\"/><Action name=\"act_save\"/>")
                                 : mainActions)
        .toUtf8();
}

class Window : public ZVelmWindow
{
public:
    Window()
    {
        setComponentName(component(), QStringLiteral("Toolbar App"));
        // act_spare appears nowhere in document(), so it is an action the window knows but the
        // default toolbars do not show.
        const QStringList names = {QStringLiteral("act_open"), QStringLiteral("act_save"), QStringLiteral("act_extra"),
            QStringLiteral("act_spare")};
        const QStringList texts
            = {QStringLiteral("&Open"), QStringLiteral("&Save"), QStringLiteral("E&xtra"), QStringLiteral("S&pare")};
        for (int i = 0; i < names.size(); ++i) {
            QAction *action = actionCollection()->addAction(names.at(i));
            action->setText(texts.at(i));
        }
        // Comes last: the document refers to actions by name, so the component name and the
        // actions have to be in place before the GUI is built.
        setupGUI();
    }
    ZToolBar *bar(const QString &name) { return findChild<ZToolBar *>(name); }
};

// Keeps the toolbar's order and leaves out separators; hidden actions are still listed.
inline QStringList actionNames(const QWidget *toolBar)
{
    QStringList names;
    for (QAction *action : toolBar->actions()) {
        if (!action->isSeparator()) {
            names << action->objectName();
        }
    }
    return names;
}

// The title must match exactly, including any ampersand that marks a shortcut letter.
inline QMenu *subMenu(QMenu *menu, const QString &title)
{
    for (QAction *action : menu->actions()) {
        if (action->menu() && action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

inline QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// Separators are not skipped, so they show up in the list with whatever text they have, usually
// none.
inline QStringList entryTexts(QMenu *menu, bool visibleOnly = true)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!visibleOnly || action->isVisible()) {
            texts << action->text();
        }
    }
    return texts;
}

// Right-clicks @p toolBar at @p pos; @p inspect sees the open menu, which is closed afterwards.
inline bool runContextMenu(QWidget *toolBar, const QPoint &pos, const std::function<void(QMenu *)> &inspect)
{
    bool ran = false;
    // Set before the event is sent, because an open menu runs its own event loop and holds up
    // sendEvent() below. The timer fires inside that loop, which lets inspect() see the menu while
    // it is open.
    QTimer::singleShot(0, toolBar, [&]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            return;
        }
        ran = true;
        inspect(menu);
        // inspect() may have left another popup, such as a submenu, on top. That one is closed
        // first, then the menu itself, so that sendEvent() can return.
        if (QApplication::activePopupWidget()) {
            QApplication::activePopupWidget()->close();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, toolBar->mapToGlobal(pos));
    QApplication::sendEvent(toolBar, &event);
    return ran;
}

// The result is in the toolbar's coordinates, as runContextMenu() expects for its position. An
// unknown action, or one with no widget, gives (-1, -1), a point outside the toolbar.
inline QPoint buttonCenter(ZToolBar *toolBar, const QString &actionName)
{
    for (QAction *action : toolBar->actions()) {
        if (action->objectName() == actionName) {
            if (QWidget *w = toolBar->widgetForAction(action)) {
                return w->geometry().center();
            }
        }
    }
    return QPoint(-1, -1);
}
} // namespace ToolBarFixture

#endif
