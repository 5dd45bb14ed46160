#ifndef ZMESSAGEDIALOG_H
#define ZMESSAGEDIALOG_H

#include <zvelm_export.h>

#include <QDialog>
#include <QDialogButtonBox>

#include <memory>

class ZMessageDialogPrivate;

/**
 * A message dialog that does not block: create it, show() or open() it and
 * react to finished() (or let it delete itself with Qt::WA_DeleteOnClose).
 *
 * The text may be rich text; links in it open in the desktop's handler.
 */
class ZVELM_EXPORT ZMessageDialog : public QDialog
{
    Q_OBJECT

public:
    /// The kind of message, which chooses icon, title and buttons.
    enum Type { Information, Warning, Error, Question };
    Q_ENUM(Type)

    /** A dialog of @p type showing @p text, with an OK button (Yes and No for a question). */
    explicit ZMessageDialog(Type type, const QString &text, QWidget *parent = nullptr);
    ~ZMessageDialog() override;

    /// The kind of message.
    Type type() const;
    /// The message.
    QString text() const;
    /// Sets the message.
    void setText(const QString &text);

    /** The window title; each type has a translated default. */
    void setCaption(const QString &caption);
    /** Replaces the type's standard icon; a null icon restores it. */
    void setIcon(const QIcon &icon);
    /** Extra text shown collapsed below the message; empty hides the toggle. */
    void setDetails(const QString &details);
    /// The extra text shown below the message.
    QString details() const;

    /// Replaces the buttons by @p buttons.
    void setButtons(QDialogButtonBox::StandardButtons buttons);
    /// The dialog's button box, for adding buttons of your own.
    QDialogButtonBox *buttonBox() const;

    /** The button the user pressed to finish the dialog, NoButton while open. */
    QDialogButtonBox::StandardButton clickedButton() const;

private:
    std::unique_ptr<ZMessageDialogPrivate> const d_ptr;
    Q_DECLARE_PRIVATE(ZMessageDialog)
};

#endif
