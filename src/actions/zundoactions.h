#ifndef ZUNDOACTIONS_H
#define ZUNDOACTIONS_H

#include <zvelm_export.h>

#include <QString>

class QAction;
class QUndoStack;
class ZActionCollection;

/**
 * Undo and redo actions for a QUndoStack, registered in an action collection with the
 * standard names, icons, texts and shortcuts.
 */
namespace ZUndoActions
{
/// The stack's undo action, registered under @p actionName or the standard undo name.
ZVELM_EXPORT QAction *createUndoAction(
    QUndoStack *undoStack, ZActionCollection *actionCollection, const QString &actionName = QString());
/// The stack's redo action, registered under @p actionName or the standard redo name.
ZVELM_EXPORT QAction *createRedoAction(
    QUndoStack *undoStack, ZActionCollection *actionCollection, const QString &actionName = QString());
} // namespace ZUndoActions

#endif
