#ifndef ZMESSAGEBOX_H
#define ZMESSAGEBOX_H

#include <zguiitem.h>
#include <zstandardguiitem.h>
#include <zvelm_export.h>

#include <QFlags>
#include <QString>

class QWidget;

/**
 * Modal message boxes with the library's standard buttons.
 *
 * Boxes that carry a "don't show again" name offer the user a check box;
 * once it is ticked, the choice is remembered in the application's
 * configuration (group "Notification Messages", key = the name) and the box
 * is not shown again: information boxes are skipped, questions return the
 * remembered answer at once.
 */
namespace ZMessageBox
{
/// The button the user chose.
enum ButtonCode {
    Ok = 1,
    Cancel = 2,
    PrimaryAction = 3,
    SecondaryAction = 4,
    Continue = 5,
};

/// How a message box behaves.
enum Option {
    /// Announce the box to the desktop (alert the window; error boxes also beep).
    Notify = 1,
    /// Links in rich text open in the desktop's browser when clicked.
    AllowLink = 2,
    /// The action asked about is destructive: the cancel (or secondary) button is the default one.
    Dangerous = 4,
    /// Modal to the parent's window only, not to the whole application.
    WindowModal = 32,
};
Q_DECLARE_FLAGS(Options, Option)

/// Shows @p text with an OK button, unless the user asked not to see the box @p dontShowAgainName again.
ZVELM_EXPORT void information(QWidget *parent, const QString &text, const QString &title = QString(),
    const QString &dontShowAgainName = QString(), Options options = Notify);

/// Shows an error with an OK button. Errors cannot be suppressed.
ZVELM_EXPORT void error(
    QWidget *parent, const QString &text, const QString &title = QString(), Options options = Notify);

/// Asks whether to go on; returns Continue or Cancel (Cancel also for Escape or closing the box).
ZVELM_EXPORT ButtonCode warningContinueCancel(QWidget *parent, const QString &text, const QString &title = QString(),
    const ZGuiItem &continueItem = ZStandardGuiItem::cont(), const ZGuiItem &cancelItem = ZStandardGuiItem::cancel(),
    const QString &dontAskAgainName = QString(), Options options = Notify);

/// Asks a question with two answers; returns PrimaryAction or SecondaryAction (Escape gives SecondaryAction).
ZVELM_EXPORT ButtonCode questionTwoActions(QWidget *parent, const QString &text, const QString &title,
    const ZGuiItem &primaryItem, const ZGuiItem &secondaryItem, const QString &dontAskAgainName = QString(),
    Options options = Notify);

/// As questionTwoActions(), shown as a warning.
ZVELM_EXPORT ButtonCode warningTwoActions(QWidget *parent, const QString &text, const QString &title,
    const ZGuiItem &primaryItem, const ZGuiItem &secondaryItem, const QString &dontAskAgainName = QString(),
    Options options = Options(Notify | Dangerous));

/// A warning with two answers and a cancel button; returns PrimaryAction, SecondaryAction or Cancel.
ZVELM_EXPORT ButtonCode warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
    const ZGuiItem &primaryItem, const ZGuiItem &secondaryItem, const ZGuiItem &cancelItem = ZStandardGuiItem::cancel(),
    const QString &dontAskAgainName = QString(), Options options = Notify);

/// Whether the box @p dontShowAgainName of information() or warningContinueCancel() is still shown.
ZVELM_EXPORT bool shouldBeShownContinue(const QString &dontShowAgainName);
/// Remembers that the box @p dontShowAgainName is not to be shown again.
ZVELM_EXPORT void saveDontShowAgainContinue(const QString &dontShowAgainName);
/**
 * Whether the two-answer question @p dontShowAgainName is still asked; when
 * it is not, @p result is set to the remembered answer.
 */
ZVELM_EXPORT bool shouldBeShownTwoActions(const QString &dontShowAgainName, ButtonCode &result);
/// Remembers @p result (PrimaryAction or SecondaryAction) as the answer to @p dontShowAgainName.
ZVELM_EXPORT void saveDontShowAgainTwoActions(const QString &dontShowAgainName, ButtonCode result);
/// Shows the box @p dontShowAgainName again.
ZVELM_EXPORT void enableMessage(const QString &dontShowAgainName);
/// Shows every suppressed box again.
ZVELM_EXPORT void enableAllMessages();
} // namespace ZMessageBox

Q_DECLARE_OPERATORS_FOR_FLAGS(ZMessageBox::Options)

#endif
