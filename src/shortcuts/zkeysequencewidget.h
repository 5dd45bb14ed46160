#ifndef ZKEYSEQUENCEWIDGET_H
#define ZKEYSEQUENCEWIDGET_H

#include <zvelm_export.h>

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <memory>

class ZActionCollection;
class ZKeySequenceWidgetPrivate;

/**
 * A button that shows a key sequence and records a new one when clicked.
 *
 * A recorded sequence is checked against the shortcuts of the actions given with
 * setCheckActionList() and setCheckActionCollections() (and, on request, against the desktop's
 * standard shortcuts) before it is accepted. When it collides with shortcuts the user may
 * change, the user is asked whether to take it over; stealShortcut() then reports each action
 * that has to give the sequence up.
 */
class ZVELM_EXPORT ZKeySequenceWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QKeySequence keySequence READ keySequence WRITE setKeySequence NOTIFY keySequenceChanged)
    Q_PROPERTY(bool multiKeyShortcutsAllowed READ multiKeyShortcutsAllowed WRITE setMultiKeyShortcutsAllowed)
    Q_PROPERTY(ShortcutTypes checkForConflictsAgainst READ checkForConflictsAgainst WRITE setCheckForConflictsAgainst)
    Q_PROPERTY(bool modifierlessAllowed READ isModifierlessAllowed WRITE setModifierlessAllowed)

public:
    /// Whether setKeySequence() checks the sequence first.
    enum Validation {
        CheckAvailability = 0, ///< check the sequence before accepting it
        SkipAvailabilityCheck = 1, ///< accept the sequence as it is
    };

    /// The kinds of shortcuts a recorded sequence is checked against.
    enum ShortcutType {
        None = 0x00, ///< no check
        LocalShortcuts = 0x01, ///< shortcuts of the actions given to the widget
        StandardShortcuts = 0x02, ///< the desktop's standard shortcuts
        GlobalShortcuts = 0x04, ///< system-wide shortcuts; stored, but nothing is checked against them
    };
    Q_DECLARE_FLAGS(ShortcutTypes, ShortcutType)
    Q_FLAG(ShortcutTypes)

    /// An empty key sequence button.
    explicit ZKeySequenceWidget(QWidget *parent = nullptr);
    ~ZKeySequenceWidget() override;

    /// Whether a sequence may hold more than one key combination (default true).
    void setMultiKeyShortcutsAllowed(bool allow);
    /// Whether a sequence may hold more than one key combination.
    bool multiKeyShortcutsAllowed() const;

    /// Chooses what recorded sequences are checked against.
    void setCheckForConflictsAgainst(ShortcutTypes types);
    /// What recorded sequences are checked against.
    ShortcutTypes checkForConflictsAgainst() const;

    /// Whether a sequence may start with a key without modifier, such as a plain letter.
    void setModifierlessAllowed(bool allow);
    /// Whether a sequence may start with a key without modifier.
    bool isModifierlessAllowed() const;

    /// Shows or hides the button that clears the sequence.
    void setClearButtonShown(bool show);

    /// Checks @p seq against the configured shortcuts, asking the user where it collides.
    /// May show dialogs and emit stealShortcut(); true when the sequence may be used.
    bool isKeySequenceAvailable(const QKeySequence &seq) const;

    /// The current sequence.
    QKeySequence keySequence() const;

    /// Stored only; nothing in this library reads it.
    void setComponentName(const QString &componentName);

    /// Collections whose actions are checked for conflicts, and in which stolen shortcuts are saved.
    void setCheckActionCollections(const QList<ZActionCollection *> &actionCollections);
    /// Further actions checked for conflicts.
    void setCheckActionList(const QList<QAction *> &checkList);

Q_SIGNALS:
    /// Emitted when the sequence changed to @p seq.
    void keySequenceChanged(const QKeySequence &seq);
    /// The user agreed to take @p seq away from @p action; the receiver removes it there.
    void stealShortcut(const QKeySequence &seq, QAction *action);

public Q_SLOTS:
    /// Starts recording a new sequence from the keyboard.
    void captureKeySequence();
    /// Shows @p seq; with CheckAvailability only when isKeySequenceAvailable() agrees.
    void setKeySequence(const QKeySequence &seq, Validation val = SkipAvailabilityCheck);
    /// Empties the sequence.
    void clearKeySequence();
    /// Empties the shortcuts of the actions the last accepted recording took them from,
    /// and saves the collections those actions belong to.
    void applyStealShortcut();

private:
    Q_DECLARE_PRIVATE(ZKeySequenceWidget)
    std::unique_ptr<ZKeySequenceWidgetPrivate> const d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZKeySequenceWidget::ShortcutTypes)

#endif
