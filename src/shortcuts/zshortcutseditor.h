#ifndef ZSHORTCUTSEDITOR_H
#define ZSHORTCUTSEDITOR_H

#include <zvelm_export.h>

#include <QList>
#include <QWidget>

#include <memory>

class ZActionCollection;
class ZConfig;
class ZConfigBase;
class ZConfigGroup;
class ZShortcutsEditorPrivate;

/**
 * Edits the keyboard shortcuts of the actions of one or more action collections.
 *
 * The editor shows a searchable tree with one entry per collection title, the collections'
 * categories below it and one row per configurable action. Every change goes to the action at
 * once; the editor remembers the shortcuts from before the first change of each action, so
 * that changes can be undone (undo()), forgotten (commit()) or saved (save()).
 */
class ZVELM_EXPORT ZShortcutsEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(ActionTypes actionTypes READ actionTypes WRITE setActionTypes)

public:
    /// The kinds of actions, by where their shortcuts work.
    enum ActionType {
        WidgetAction = 0x01, ///< shortcuts that work inside one widget
        WindowAction = 0x02, ///< shortcuts that work in one window
        ApplicationAction = 0x08, ///< shortcuts that work in the whole application
        GlobalAction = 0x04, ///< system-wide shortcuts
        GlobalShortcutAction = GlobalAction,
        LocalAction = WidgetAction | WindowAction | ApplicationAction,
        AllActionTypes = 0xFFFFFFFF,
    };
    Q_DECLARE_FLAGS(ActionTypes, ActionType)
    Q_FLAG(ActionTypes)

    /// Whether plain letters may be shortcuts.
    enum LetterShortcuts {
        DisallowLetterShortcuts = 0, ///< every shortcut needs a modifier key
        AllowLetterShortcuts = 1, ///< plain letters may be shortcuts
    };

    /// An empty editor listing actions of @p actionTypes; add collections with addCollection().
    explicit ZShortcutsEditor(QWidget *parent, ActionTypes actionTypes = AllActionTypes,
        LetterShortcuts allowLetterShortcuts = AllowLetterShortcuts);
    /// An editor listing the actions of @p collection.
    explicit ZShortcutsEditor(ZActionCollection *collection, QWidget *parent, ActionTypes actionTypes = AllActionTypes,
        LetterShortcuts allowLetterShortcuts = AllowLetterShortcuts);
    ~ZShortcutsEditor() override;

    /// Whether some action's shortcuts differ from those before its first change.
    bool isModified() const;

    /// Empties the main and alternate shortcut of every listed action.
    void clearConfiguration();

    /// Applies the shortcuts stored in @p config ("Shortcuts" and "Global Shortcuts").
    void importConfiguration(ZConfigBase *config);
    /// @overload
    void importConfiguration(ZConfig *config);
    /// Writes every collection's shortcuts, defaults included, into @p config.
    void exportConfiguration(ZConfigBase *config) const;
    /// @overload
    void exportConfiguration(ZConfig *config) const;

    /// Adds the actions of @p collection under @p title; an empty title stands for the
    /// collection's component display name. Collections with the same title share one entry.
    void addCollection(ZActionCollection *collection, const QString &title = QString());

    /// Removes every collection; the actions keep their current shortcuts.
    void clearCollections();

    /// Saves the shortcuts of every collection into @p config, or into the collections'
    /// own places when it is null.
    void writeConfiguration(ZConfigGroup *config = nullptr) const;

    /// Forgets the remembered shortcuts: the current ones become what undo() returns to.
    void commit();
    /// writeConfiguration(), then commit().
    void save();
    /// Gives every changed action its shortcuts from before its first change back.
    void undo();
    /// Same as undo().
    void undoChanges();

    /// The kinds of actions listed.
    ActionTypes actionTypes() const;
    /// Lists the actions of @p actionTypes only.
    void setActionTypes(ActionTypes actionTypes);

Q_SIGNALS:
    /// A shortcut was changed through the editor.
    void keyChange();

public Q_SLOTS:
    /// Fits the columns to their contents.
    void resizeColumns();
    /// Gives every action its default shortcuts.
    void allDefault();
    /// Prints a formatted list of all shortcuts, asking for the printer first.
    void printShortcuts() const;

private:
    friend class ZShortcutsDialog;
    friend class ZShortcutsEditorPrivate;
    Q_DECLARE_PRIVATE(ZShortcutsEditor)
    std::unique_ptr<ZShortcutsEditorPrivate> const d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZShortcutsEditor::ActionTypes)

#endif
