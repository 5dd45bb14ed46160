// Not public API: internal to ZVelm, may change without notice.
#ifndef ZSHORTCUTSEDITORDELEGATE_P_H
#define ZSHORTCUTSEDITORDELEGATE_P_H

#include "zextendableitemdelegate.h"
#include "zkeysequencewidget.h"

#include <QAction>
#include <QKeySequence>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

class QLabel;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;
class ZActionCollection;

// Opens and closes the row editors of the shortcuts editor and handles keyboard navigation.
class ZShortcutsEditorDelegate : public ZExtendableItemDelegate
{
    Q_OBJECT
public:
    // The tree becomes the parent and is also watched for key presses, so it must outlive neither
    // check nor cast: pass a valid tree.
    ZShortcutsEditorDelegate(QTreeWidget *parent, bool allowLetterShortcuts);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Stores the collections that are passed on to each row editor when it opens.
    void setCheckActionCollections(const QList<ZActionCollection *> &checkActionCollections);
    bool eventFilter(QObject *, QEvent *) override;

    // Null while no cell is open.
    QWidget *rowEditor() const { return m_editor; }

Q_SIGNALS:
    // Carries the new sequence as a QKeySequence in the variant, and the index of the cell being
    // edited.
    void shortcutChanged(const QVariant &, const QModelIndex &);

public Q_SLOTS:
    // Acts only when the flag is true and the item is the one being edited.
    void hiddenBySearchLine(QTreeWidgetItem *, bool);

private Q_SLOTS:
    // Toggles the cell, so calling it with the open cell's index closes the editor.
    void itemActivated(const QModelIndex &index);
    void itemCollapsed(const QModelIndex &index);
    // Empties whichever of the action's main and alternate shortcuts collide with the sequence, on
    // the action's own row.
    void stealShortcut(const QKeySequence &seq, QAction *action);
    void keySequenceChanged(const QKeySequence &);

private:
    QTreeWidget *treeWidget() const;
    // Returns null for an invalid index. The index must come from this tree's model, as its
    // internal pointer is cast to an item.
    QTreeWidgetItem *itemFromIndex(const QModelIndex &index) const;

    // The open cell, invalid when there is none. Being persistent, it follows its row when sorting
    // moves it and turns invalid when the row is removed.
    mutable QPersistentModelIndex m_editingIndex;
    const bool m_allowLetterShortcuts;
    // Guarded, so it becomes null by itself if the editor is destroyed elsewhere.
    QPointer<QWidget> m_editor;
    QList<ZActionCollection *> m_checkActionCollections;
};

// Paints the frame that joins a row editor to its row.
class TabConnectedWidget : public QWidget
{
    Q_OBJECT
public:
    explicit TabConnectedWidget(QWidget *parent)
        : QWidget(parent)
    { }

protected:
    void paintEvent(QPaintEvent *pe) override;
};

// The row editor: the default sequence or a custom one recorded with a key sequence widget.
class ShortcutEditWidget : public TabConnectedWidget
{
    Q_OBJECT
public:
    // The delegate passes the tree's viewport as parent, and takes both sequences from the cell's
    // DefaultSequenceRole and CurrentSequenceRole.
    ShortcutEditWidget(
        QWidget *viewport, const QKeySequence &defaultSeq, const QKeySequence &activeSeq, bool allowLetterShortcuts);

    void setCheckActionCollections(const QList<ZActionCollection *> &checkActionCollections);
    void setCheckForConflictsAgainst(ZKeySequenceWidget::ShortcutTypes);
    ZKeySequenceWidget::ShortcutTypes checkForConflictsAgainst() const;
    void setComponentName(const QString &componentName);
    void setMultiKeyShortcutsAllowed(bool);
    bool multiKeyShortcutsAllowed() const;
    void setAction(QObject *action);

    QRadioButton *defaultRadio() const { return m_defaultRadio; }
    QRadioButton *customRadio() const { return m_customRadio; }
    ZKeySequenceWidget *customEditor() const { return m_customEditor; }
    QLabel *defaultLabel() const { return m_defaultLabel; }

Q_SIGNALS:
    // The delegate relays this as shortcutChanged(), adding the index of the open cell.
    void keySequenceChanged(const QKeySequence &);
    // Connected to the delegate's slot of the same name, which clears the colliding shortcuts of
    // the given action.
    void stealShortcut(const QKeySequence &seq, QAction *action);

public Q_SLOTS:
    void setKeySequence(const QKeySequence &activeSeq);

private Q_SLOTS:
    void defaultToggled(bool);
    void setCustom(const QKeySequence &);

private:
    QLabel *m_defaultLabel;
    QKeySequence m_defaultKeySequence;
    QRadioButton *m_defaultRadio;
    QRadioButton *m_customRadio;
    ZKeySequenceWidget *m_customEditor;
    bool m_isUpdating = false;
    QObject *m_action = nullptr;
    const QString m_noneText;
};

#endif
