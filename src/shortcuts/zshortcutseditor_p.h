// Not public API: internal to ZVelm, may change without notice.
#ifndef ZSHORTCUTSEDITOR_P_H
#define ZSHORTCUTSEDITOR_P_H

#include "zshortcutseditor.h"

#include <QCollator>
#include <QKeySequence>
#include <QPointer>
#include <QTreeWidgetItem>

#include <optional>

class QAction;
class QPrinter;
class QTreeWidget;
class QTextDocument;
class ZShortcutsEditorDelegate;
class ZTreeWidgetSearchLineWidget;

enum ColumnDesignation {
    ActionNameColumn = 0,
    PrimaryShortcutColumn,
    AlternateShortcutColumn,
    GlobalPrimaryColumn,
    GlobalAlternateColumn,
    ButtonGestureColumn,
    ShapeGestureColumn,
    ActionIdColumn,
    ColumnCount,
};

enum MyRoles {
    CurrentSequenceRole = Qt::UserRole,
    DefaultSequenceRole,
    ActionObjectRole,
};

enum ItemTypes {
    NonActionItem = 0,
    ActionItemType = 1,
};

// One action's row in the shortcuts editor.
class ZShortcutsEditorItem : public QTreeWidgetItem
{
public:
    ZShortcutsEditorItem(QTreeWidgetItem *parent, QAction *action);

    QVariant data(int column, int role) const override;
    bool operator<(const QTreeWidgetItem &other) const override;

    QKeySequence keySequence(int column) const;
    // The change core: gives the action @p seq in @p column, remembering the old shortcuts.
    void setKeySequence(int column, const QKeySequence &seq);
    bool isModified() const;
    bool isModified(int column) const;
    void undo();
    void commit();

    QAction *action() const { return m_action; }
    QString actionId() const { return m_id; }
    QString displayName() const { return m_actionNameInTable; }

    bool m_isNameBold = false;

private:
    QPointer<QAction> m_action;
    QString m_actionNameInTable;
    QString m_id;
    std::optional<QList<QKeySequence>> m_oldLocalShortcut;
    mutable std::optional<QCollatorSortKey> m_sortKey; // of the display name, made on first sort
};

class ZShortcutsEditorPrivate
{
public:
    explicit ZShortcutsEditorPrivate(ZShortcutsEditor *qq)
        : q_ptr(qq)
    { }

    void initGUI(ZShortcutsEditor::ActionTypes actionTypes, ZShortcutsEditor::LetterShortcuts allowLetterShortcuts);
    QTreeWidgetItem *findOrMakeItem(QTreeWidgetItem *parent, const QString &name);
    ZShortcutsEditorItem *makeActionItem(QAction *action) const;
    void changeKeyShortcut(ZShortcutsEditorItem *item, int column, const QKeySequence &capture);
    void capturedShortcut(const QVariant &newShortcut, const QModelIndex &index);
    QList<ZShortcutsEditorItem *> actionItems() const;
    void importConfiguration(ZConfigBase *config);
    // builds the printable list of all shortcuts
    QTextDocument *makePrintDocument() const;
    void printShortcuts(QPrinter *printer) const;

    ZShortcutsEditor *const q_ptr;
    Q_DECLARE_PUBLIC(ZShortcutsEditor)

    ZTreeWidgetSearchLineWidget *searchFilter = nullptr;
    QTreeWidget *list = nullptr;
    ZShortcutsEditorDelegate *delegate = nullptr;
    ZShortcutsEditor::ActionTypes actionTypes;
    QList<ZActionCollection *> actionCollections;
};

// An action's shortcuts with an empty main shortcut kept in first place.
QList<QKeySequence> actionShortcutList(const QAction *action);
void trimShortcutList(QList<QKeySequence> &list);

// Shared by the items: the collator that sorts action names.
const QCollator &shortcutsEditorCollator();

#endif
