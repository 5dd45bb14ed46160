/*
 * Files the actions that a QUndoStack makes for itself in an action collection. The stack keeps
 * their text and enabled state current, while the code here adds name, icon, icon text and default
 * shortcuts. Both functions return null when the stack or the collection is null.
 */
#include "zundoactions.h"

#include <zactioncollection.h>
#include <zlocalizedstring.h>
#include <zstandardaction.h>
#include <zstandardshortcut.h>

#include <QAction>
#include <QIcon>
#include <QUndoStack>

QAction *ZUndoActions::createUndoAction(
    QUndoStack *undoStack, ZActionCollection *actionCollection, const QString &actionName)
{
    if (!undoStack || !actionCollection) {
        return nullptr;
    }
    QAction *action = undoStack->createUndoAction(actionCollection);
    action->setObjectName(
        actionName.isEmpty() ? QString::fromLatin1(ZStandardAction::name(ZStandardAction::Undo)) : actionName);
    action->setIcon(QIcon::fromTheme(QStringLiteral("edit-undo")));
    // The stack rewrites the action's text for each command, for example to "Undo typing"; an
    // explicit icon text stays short and constant.
    action->setIconText(zi18nd("zvelm5", "Undo").toString());
    actionCollection->setDefaultShortcuts(action, ZStandardShortcut::undo());
    // Registration reads the object name, so the name must be set before this.
    actionCollection->addAction(action->objectName(), action);
    return action;
}

QAction *ZUndoActions::createRedoAction(
    QUndoStack *undoStack, ZActionCollection *actionCollection, const QString &actionName)
{
    if (!undoStack || !actionCollection) {
        return nullptr;
    }
    QAction *action = undoStack->createRedoAction(actionCollection);
    action->setObjectName(
        actionName.isEmpty() ? QString::fromLatin1(ZStandardAction::name(ZStandardAction::Redo)) : actionName);
    action->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo")));
    action->setIconText(zi18nd("zvelm5", "Redo").toString());
    actionCollection->setDefaultShortcuts(action, ZStandardShortcut::redo());
    actionCollection->addAction(action->objectName(), action);
    return action;
}
