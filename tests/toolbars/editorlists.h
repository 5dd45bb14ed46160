// Reading the toolbar editor's two lists by the actions' internal names.
#ifndef EDITORLISTS_H
#define EDITORLISTS_H

#include "zedittoolbar_p.h"

#include <QListWidget>
#include <QStringList>

namespace EditorLists
{
// Returns the first row with that internal name, or null. The cast is unchecked, so the list may
// hold nothing but ToolBarItem rows.
inline VeskoPrivate::ToolBarItem *findItem(QListWidget *list, const QString &name)
{
    for (int row = 0; row < list->count(); ++row) {
        auto *item = static_cast<VeskoPrivate::ToolBarItem *>(list->item(row));
        if (item->internalName() == name) {
            return item;
        }
    }
    return nullptr;
}

// Names come in row order, so comparing the result also checks the order of the actions.
inline QStringList itemNames(const QListWidget *list)
{
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        names << static_cast<const VeskoPrivate::ToolBarItem *>(list->item(row))->internalName();
    }
    return names;
}
} // namespace EditorLists

#endif
