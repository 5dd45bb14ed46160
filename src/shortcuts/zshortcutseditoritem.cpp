/*
 * Implements the rows of the shortcuts tree, each reading and writing the shortcuts of one QAction
 * directly instead of keeping a copy. The view and the delegate ask data() for what to show and
 * edit, and changes come in through setKeySequence(). The first change stores the earlier
 * shortcuts; undo() writes them back and commit() drops them. Shortcuts are handled as lists with
 * the main one at index 0 and the alternate at index 1, which actionShortcutList() and
 * trimShortcutList() keep in a comparable form.
 */
#include "zshortcutseditor_p.h"

#include "zextendableitemdelegate.h"
#include "zvelmdebug_p.h"

#include <zactioncollection.h>
#include <zlocalizedstring.h>

#include <QAction>
#include <QLocale>
#include <QTreeWidget>

const QCollator &shortcutsEditorCollator()
{
    // one collator for all items, made again when the default locale changes
    static QCollator collator;
    static QLocale collatorLocale;
    // Needed for the first call: a default-constructed QLocale already equals the current default,
    // so the locale comparison alone would leave the collator without the settings below.
    static bool made = false;
    const QLocale locale;
    if (!made || locale != collatorLocale) {
        made = true;
        collatorLocale = locale;
        collator = QCollator(locale);
        // Compares digits by value, so "Tab 2" sorts before "Tab 10".
        collator.setNumericMode(true);
        collator.setCaseSensitivity(Qt::CaseSensitive);
    }
    return collator;
}

// Removes empty entries from the end only, because an empty one in front holds the main place.
// [Ctrl+A, empty] becomes [Ctrl+A] and [empty, empty] becomes [], while [empty, Ctrl+B] stays as
// it is.
void trimShortcutList(QList<QKeySequence> &list)
{
    // trailing empty entries mean nothing, but QAction would keep them as "shortcuts"
    while (!list.isEmpty() && list.constLast().isEmpty()) {
        list.removeLast();
    }
}

// The result has no trailing empty entries, so two lists can be compared with == to see whether
// the shortcuts differ. A null action gives an empty list.
QList<QKeySequence> actionShortcutList(const QAction *action)
{
    if (!action) {
        return {};
    }
    // QAction::shortcuts() leaves out an empty primary shortcut; keep the alternate in its place
    QList<QKeySequence> list = action->shortcuts();
    if (action->shortcut().isEmpty() && !list.isEmpty()) {
        list.prepend(QKeySequence());
    }
    trimShortcutList(list);
    return list;
}

// The action must not be null here, though it may be destroyed later. Name and id are read once,
// so later changes of the action's text do not show in the row.
ZShortcutsEditorItem::ZShortcutsEditorItem(QTreeWidgetItem *parent, QAction *action)
    : QTreeWidgetItem(parent, ActionItemType)
    , m_action(action)
{
    m_id = action->objectName();
    m_actionNameInTable = zi18ndc("zvelm5", "@item:intable Action name in shortcuts configuration", "%1")
                              .subs(ZLocalizedString::removeAcceleratorMarker(action->text()))
                              .toString();
    if (m_actionNameInTable.isEmpty()) {
        qCWarning(ZVELM_LOG) << "Action without text!" << action->objectName();
        m_actionNameInTable = m_id;
    }
}

// Sorting by name between two action rows uses cached sort keys, made on first use for both sides.
// Other columns, and comparisons with group rows, collate the displayed text instead. An item
// outside a tree is compared by column 0.
bool ZShortcutsEditorItem::operator<(const QTreeWidgetItem &other) const
{
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (column == ActionNameColumn && other.type() == ActionItemType) {
        // sort keys turn the many comparisons of a big sort into plain byte compares
        const auto &o = static_cast<const ZShortcutsEditorItem &>(other);
        if (!m_sortKey) {
            m_sortKey = shortcutsEditorCollator().sortKey(m_actionNameInTable);
        }
        if (!o.m_sortKey) {
            o.m_sortKey = shortcutsEditorCollator().sortKey(o.m_actionNameInTable);
        }
        return m_sortKey->compare(*o.m_sortKey) < 0;
    }
    return shortcutsEditorCollator().compare(text(column), other.text(column)) < 0;
}

// Answers from the action and never falls back to QTreeWidgetItem::data(), so values stored with
// setText() or setData() would not be seen. Once the action is destroyed, every role yields an
// invalid variant.
QVariant ZShortcutsEditorItem::data(int column, int role) const
{
    if (!m_action) {
        return QVariant();
    }
    switch (role) {
    case Qt::DisplayRole:
        switch (column) {
        case ActionNameColumn:
            return m_actionNameInTable;
        case ActionIdColumn:
            return m_id;
        case PrimaryShortcutColumn:
        case AlternateShortcutColumn:
        case GlobalPrimaryColumn:
        case GlobalAlternateColumn:
            return QVariant::fromValue(keySequence(column));
        default:
            break;
        }
        break;
    case Qt::DecorationRole:
        if (column == ActionNameColumn) {
            return m_action->icon();
        }
        return QIcon();
    case Qt::WhatsThisRole:
        return m_action->whatsThis();
    case Qt::FontRole:
        // The delegate sets this flag while the row's editor is open; it does not mark changed
        // shortcuts.
        if (column == ActionNameColumn && m_isNameBold) {
            QFont modifiedFont = treeWidget()->font();
            modifiedFont.setBold(true);
            return modifiedFont;
        }
        break;
    // Decides whether the delegate opens an editor for a cell, so the global columns stay
    // read-only.
    case ZExtendableItemDelegate::ShowExtensionIndicatorRole:
        switch (column) {
        case PrimaryShortcutColumn:
        case AlternateShortcutColumn:
            return ZActionCollection::isShortcutsConfigurable(m_action);
        default:
            return false;
        }
    case CurrentSequenceRole:
        switch (column) {
        case PrimaryShortcutColumn:
        case AlternateShortcutColumn:
        case GlobalPrimaryColumn:
        case GlobalAlternateColumn:
            return QVariant::fromValue(keySequence(column));
        default:
            break;
        }
        break;
    case DefaultSequenceRole: {
        // value() gives an empty sequence for a place the defaults do not fill.
        const QList<QKeySequence> defaults = ZActionCollection::defaultShortcuts(m_action);
        switch (column) {
        case PrimaryShortcutColumn:
            return QVariant::fromValue(defaults.value(0));
        case AlternateShortcutColumn:
            return QVariant::fromValue(defaults.value(1));
        default:
            break;
        }
        break;
    }
    // Lets the delegate find the row of an action whose shortcut is being taken.
    case ActionObjectRole:
        return QVariant::fromValue(static_cast<QObject *>(m_action));
    default:
        break;
    }
    return QVariant();
}

QKeySequence ZShortcutsEditorItem::keySequence(int column) const
{
    if (!m_action) {
        return QKeySequence();
    }
    const QList<QKeySequence> shortcuts = actionShortcutList(m_action);
    // no separate global shortcuts here: the global columns always show an empty sequence
    switch (column) {
    case PrimaryShortcutColumn:
        return shortcuts.value(0);
    case AlternateShortcutColumn:
        return shortcuts.value(1);
    default:
        return QKeySequence();
    }
}

// Replaces one place and leaves the others as they are. The two alternate columns write index 1,
// and any other column writes index 0. Nothing happens once the action is gone.
void ZShortcutsEditorItem::setKeySequence(int column, const QKeySequence &seq)
{
    if (!m_action) {
        return;
    }
    QList<QKeySequence> ks = actionShortcutList(m_action);
    // Taken only before the first change, so after several edits undo() still goes back to the
    // starting point.
    if (!m_oldLocalShortcut) {
        m_oldLocalShortcut = ks;
    }
    if (column == AlternateShortcutColumn || column == GlobalAlternateColumn) {
        // An alternate without a main shortcut needs a placeholder: setting Ctrl+B on [] gives
        // [empty, Ctrl+B], since otherwise Ctrl+B would become the main one.
        if (ks.isEmpty()) {
            ks << QKeySequence();
        }
        if (ks.size() < 2) {
            ks << seq;
        } else {
            ks[1] = seq;
        }
    } else {
        if (ks.isEmpty()) {
            ks << seq;
        } else {
            ks[0] = seq;
        }
    }
    trimShortcutList(ks);
    m_action->setShortcuts(ks);
    // Changing back by hand counts as unmodified: going from Ctrl+A to Ctrl+B and again to Ctrl+A
    // drops the stored list. The action is read again so that both sides have the same form.
    if (actionShortcutList(m_action) == *m_oldLocalShortcut) {
        m_oldLocalShortcut.reset();
    }
}

// Enough as a test, because setKeySequence() keeps the stored list only while it differs from what
// the action then holds.
bool ZShortcutsEditorItem::isModified() const
{
    return m_oldLocalShortcut.has_value();
}

// Compares a single place with the stored list, so a changed alternate does not mark the main
// column.
bool ZShortcutsEditorItem::isModified(int column) const
{
    if (!m_oldLocalShortcut) {
        return false;
    }
    switch (column) {
    case PrimaryShortcutColumn:
        return m_oldLocalShortcut->value(0) != keySequence(column);
    case AlternateShortcutColumn:
        return m_oldLocalShortcut->value(1) != keySequence(column);
    default:
        return false;
    }
}

// Writes to the action directly, as going through setKeySequence() would handle one place at a
// time. The stored list is dropped even if the action no longer exists.
void ZShortcutsEditorItem::undo()
{
    if (m_oldLocalShortcut && m_action) {
        m_action->setShortcuts(*m_oldLocalShortcut);
    }
    m_oldLocalShortcut.reset();
}

// Leaves the action alone; the next setKeySequence() stores the shortcuts it then finds as the new
// starting point.
void ZShortcutsEditorItem::commit()
{
    m_oldLocalShortcut.reset();
}
