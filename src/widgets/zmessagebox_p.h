// Not public API: internal to ZVelm, may change without notice.
#ifndef ZMESSAGEBOX_P_H
#define ZMESSAGEBOX_P_H

#include <zmessagebox.h>

#include <QDialog>
#include <QHash>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace VeskoPrivate
{
/**
 * Answers message boxes without running them, for tests. When set, every
 * box is built as usual and handed to the hook instead of being executed;
 * the hook returns the button "pressed" (a code the box does not offer counts
 * as Escape) and may tick the box's "dontShowAgain" check box first.
 * An empty function restores the modal loop.
 */
using MessageBoxHook = std::function<ZMessageBox::ButtonCode(QDialog *box)>;
ZVELM_EXPORT void setMessageBoxHook(const MessageBoxHook &hook);

// The dialog behind every box: object name "ZMessageBox", children "messageText"
// (QLabel), "dontShowAgain" (QCheckBox, absent without a name) and "buttonBox".
class MessageBoxDialog : public QDialog
{
    Q_OBJECT
public:
    enum Kind { Information, Error, Warning, Question };

    MessageBoxDialog(QWidget *parent, Kind kind, const QString &text, const QString &title, const QString &checkBoxText,
        ZMessageBox::Options options);

    // Adds a button that answers @p code.
    QPushButton *addButton(ZMessageBox::ButtonCode code, const ZGuiItem &item);
    void setDefaultCode(ZMessageBox::ButtonCode code);
    // The answer given when the box is closed without a button (Escape, window close).
    void setEscapeCode(ZMessageBox::ButtonCode code);

    // Runs the box (or the test hook) and returns the answer.
    ZMessageBox::ButtonCode run();
    bool isDontShowAgainChecked() const;

private:
    QDialogButtonBox *m_buttonBox = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QLabel *m_text = nullptr;
    QHash<QAbstractButton *, ZMessageBox::ButtonCode> m_codes;
    ZMessageBox::ButtonCode m_escapeCode = ZMessageBox::Cancel;
    ZMessageBox::ButtonCode m_answer = ZMessageBox::Cancel;
    bool m_answered = false;
    ZMessageBox::Options m_options;
    Kind m_kind;
};
} // namespace VeskoPrivate

#endif
