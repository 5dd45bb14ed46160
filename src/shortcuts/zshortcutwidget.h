#ifndef ZSHORTCUTWIDGET_H
#define ZSHORTCUTWIDGET_H

#include <zvelm_export.h>

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <memory>

class QAction;
class ZActionCollection;
class ZShortcutWidgetPrivate;

/**
 * Edits the shortcut of one action as a main and an alternate key sequence.
 *
 * Stolen shortcuts are not applied by the widget itself: call applyStealShortcut() once the
 * result is accepted.
 */
class ZVELM_EXPORT ZShortcutWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool modifierlessAllowed READ isModifierlessAllowed WRITE setModifierlessAllowed)

public:
    /// A widget with two key sequence buttons, for the main and the alternate shortcut.
    explicit ZShortcutWidget(QWidget *parent = nullptr);
    ~ZShortcutWidget() override;

    /// Whether a sequence may start with a key without modifier.
    void setModifierlessAllowed(bool allow);
    /// Whether a sequence may start with a key without modifier.
    bool isModifierlessAllowed();

    /// Shows or hides the buttons that clear the sequences.
    void setClearButtonsShown(bool show);

    /// Always two sequences: the main one, then the alternate one (either may be empty).
    QList<QKeySequence> shortcut() const;

    /// Further actions new sequences are checked against.
    void setCheckActionList(const QList<QAction *> &checkList);
    /// Collections whose actions new sequences are checked against.
    void setCheckActionCollections(const QList<ZActionCollection *> &actionCollections);

Q_SIGNALS:
    /// Emitted when the user changed a sequence; @p cut holds both.
    void shortcutChanged(const QList<QKeySequence> &cut);

public Q_SLOTS:
    /// Shows the given sequences without checking them for conflicts.
    void setShortcut(const QList<QKeySequence> &cut);
    /// Empties both sequences.
    void clearShortcut();
    /// Takes the accepted sequences away from the actions that had them.
    void applyStealShortcut();

private:
    Q_DECLARE_PRIVATE(ZShortcutWidget)
    std::unique_ptr<ZShortcutWidgetPrivate> const d_ptr;
};

#endif
