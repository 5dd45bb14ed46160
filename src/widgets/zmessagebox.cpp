/*
 * Shows modal message boxes, returns the chosen button and remembers "don't show again" choices in
 * the configuration. A box with a name is first looked up there, and a stored choice is returned
 * without building a dialog. Otherwise a MessageBoxDialog is built, given its buttons and its
 * default and escape codes, and run; the check box is read before the dialog is deleted, and the
 * choice is saved last. Buttons must be added before setDefaultCode(), which looks only at those
 * present. A hook, when set, answers in place of the modal loop.
 */
#include "zmessagebox.h"
#include "zmessagebox_p.h"

#include <zconfiggroup.h>
#include <zlocalizedstring.h>
#include <zsharedconfig.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace
{
// Creates the hook on first use and hands out a reference, so setMessageBoxHook() writes the same
// object that run() reads.
VeskoPrivate::MessageBoxHook &messageBoxHook()
{
    static VeskoPrivate::MessageBoxHook hook;
    return hook;
}

ZConfigGroup notificationGroup()
{
    return ZConfigGroup(ZSharedConfig::openConfig(), QStringLiteral("Notification Messages"));
}

// These strings are stored in the user's configuration. If they change, answers saved earlier no
// longer compare equal and the questions are asked again.
const QString primaryAnswer = QStringLiteral("PrimaryAction");
const QString secondaryAnswer = QStringLiteral("SecondaryAction");

QString defaultTitle(VeskoPrivate::MessageBoxDialog::Kind kind)
{
    switch (kind) {
    case VeskoPrivate::MessageBoxDialog::Information:
        return zi18ndc("zvelm5", "@title:window", "Information").toString();
    case VeskoPrivate::MessageBoxDialog::Error:
        return zi18ndc("zvelm5", "@title:window", "Error").toString();
    case VeskoPrivate::MessageBoxDialog::Warning:
        return zi18ndc("zvelm5", "@title:window", "Warning").toString();
    case VeskoPrivate::MessageBoxDialog::Question:
        return zi18ndc("zvelm5", "@title:window", "Question").toString();
    }
    return QString();
}

QString dontShowAgainText()
{
    return zi18ndc("zvelm5", "@option:check", "Do not show this message again").toString();
}

QString dontAskAgainText()
{
    return zi18ndc("zvelm5", "@option:check", "Do not ask again").toString();
}

// Common path of the three two-answer functions. A null cancelItem means there is no cancel
// button, and Escape then counts as SecondaryAction. A remembered answer is returned without
// showing anything.
ZMessageBox::ButtonCode askTwoActions(QWidget *parent, VeskoPrivate::MessageBoxDialog::Kind kind, const QString &text,
    const QString &title, const ZGuiItem &primaryItem, const ZGuiItem &secondaryItem, const ZGuiItem *cancelItem,
    const QString &dontAskAgainName, ZMessageBox::Options options)
{
    // The starting value is never returned: shouldBeShownTwoActions() overwrites it whenever it
    // returns false.
    ZMessageBox::ButtonCode remembered = ZMessageBox::PrimaryAction;
    if (!ZMessageBox::shouldBeShownTwoActions(dontAskAgainName, remembered)) {
        return remembered;
    }
    // An empty name gives an empty check box text, for which the dialog creates no check box, so
    // nothing can be remembered for an unnamed question.
    QPointer<VeskoPrivate::MessageBoxDialog> box = new VeskoPrivate::MessageBoxDialog(
        parent, kind, text, title, dontAskAgainName.isEmpty() ? QString() : dontAskAgainText(), options);
    box->addButton(ZMessageBox::PrimaryAction, primaryItem);
    box->addButton(ZMessageBox::SecondaryAction, secondaryItem);
    if (cancelItem) {
        box->addButton(ZMessageBox::Cancel, *cancelItem);
        box->setEscapeCode(ZMessageBox::Cancel);
    } else {
        box->setEscapeCode(ZMessageBox::SecondaryAction);
    }
    // Done after the buttons are added. The default options of warningTwoActions() are Notify |
    // Dangerous, 1 | 4 = 5; 5 & 4 is not zero, so SecondaryAction becomes the default. With Notify
    // alone, 1 & 4 is 0 and PrimaryAction does.
    box->setDefaultCode((options & ZMessageBox::Dangerous) ? ZMessageBox::SecondaryAction : ZMessageBox::PrimaryAction);
    const ZMessageBox::ButtonCode answer = box->run();
    // the parent may have been deleted while the box ran, taking the box with it
    const bool remember = box && box->isDontShowAgainChecked();
    // Does nothing if the box is already gone, since the QPointer is then null.
    delete box;
    // Cancel is not an answer to the question, so a ticked box that is cancelled will be shown
    // again.
    if (remember && answer != ZMessageBox::Cancel) {
        ZMessageBox::saveDontShowAgainTwoActions(dontAskAgainName, answer);
    }
    return answer;
}
} // namespace

namespace VeskoPrivate
{
void setMessageBoxHook(const MessageBoxHook &hook)
{
    messageBoxHook() = hook;
}

// Builds the icon, the text, the optional check box and an empty button box. The caller adds the
// buttons afterwards, and a click is translated to its code through m_codes.
MessageBoxDialog::MessageBoxDialog(QWidget *parent, Kind kind, const QString &text, const QString &title,
    const QString &checkBoxText, ZMessageBox::Options options)
    : QDialog(parent)
    , m_options(options)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("ZMessageBox"));
    setWindowTitle(title.isEmpty() ? defaultTitle(kind) : title);
    if (options & ZMessageBox::WindowModal) {
        setWindowModality(Qt::WindowModal);
    } else {
        setWindowModality(Qt::ApplicationModal);
    }

    QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
    switch (kind) {
    case Information:
        pixmap = QStyle::SP_MessageBoxInformation;
        break;
    case Error:
        pixmap = QStyle::SP_MessageBoxCritical;
        break;
    case Warning:
        pixmap = QStyle::SP_MessageBoxWarning;
        break;
    case Question:
        pixmap = QStyle::SP_MessageBoxQuestion;
        break;
    }

    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);

    auto *iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("messageIcon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    iconLabel->setPixmap(style()->standardIcon(pixmap, nullptr, this).pixmap(iconSize, iconSize));
    iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    row->addWidget(iconLabel, 0, Qt::AlignTop);

    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("messageText"));
    m_text->setWordWrap(true);
    // Picks the format from the content: "<b>Stop</b>" is shown as rich text, while "a < b" has no
    // tag and stays plain.
    m_text->setTextFormat(Qt::mightBeRichText(text) ? Qt::RichText : Qt::PlainText);
    m_text->setText(text);
    if (options & ZMessageBox::AllowLink) {
        m_text->setTextInteractionFlags(Qt::TextBrowserInteraction);
        m_text->setOpenExternalLinks(true);
    } else {
        m_text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_text->setOpenExternalLinks(false);
    }
    row->addWidget(m_text, 1);

    // Without a text m_checkBox stays null, which isDontShowAgainChecked() reports as not ticked.
    if (!checkBoxText.isEmpty()) {
        m_checkBox = new QCheckBox(checkBoxText, this);
        m_checkBox->setObjectName(QStringLiteral("dontShowAgain"));
        layout->addWidget(m_checkBox);
    }

    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttonBox);
    // Every button with a code ends in accept(), Cancel included, because run() ignores the
    // dialog's result and reads m_answer. Both members are set before accept(), which ends the
    // modal loop.
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, [this](QAbstractButton *button) {
        const auto it = m_codes.constFind(button);
        if (it == m_codes.constEnd()) {
            return;
        }
        m_answer = it.value();
        m_answered = true;
        accept();
    });
}

// The role tells the button box where to place the button; the answer comes only from the code
// stored in m_codes. Call this before setDefaultCode().
QPushButton *MessageBoxDialog::addButton(ZMessageBox::ButtonCode code, const ZGuiItem &item)
{
    QDialogButtonBox::ButtonRole role = QDialogButtonBox::AcceptRole;
    switch (code) {
    case ZMessageBox::Ok:
    case ZMessageBox::Continue:
        role = QDialogButtonBox::AcceptRole;
        break;
    case ZMessageBox::PrimaryAction:
        role = QDialogButtonBox::YesRole;
        break;
    case ZMessageBox::SecondaryAction:
        role = QDialogButtonBox::NoRole;
        break;
    case ZMessageBox::Cancel:
        role = QDialogButtonBox::RejectRole;
        break;
    }
    QPushButton *button = m_buttonBox->addButton(item.text(), role);
    ZGuiItem::assign(button, item);
    m_codes.insert(button, code);
    return button;
}

// Walks the buttons added so far, so a button added later is not considered. If no button has the
// code, none is left as the default.
void MessageBoxDialog::setDefaultCode(ZMessageBox::ButtonCode code)
{
    for (auto it = m_codes.constBegin(); it != m_codes.constEnd(); ++it) {
        if (auto *button = qobject_cast<QPushButton *>(it.key())) {
            const bool isDefault = it.value() == code;
            button->setDefault(isDefault);
            // An auto-default button takes over as the default when it gets the focus. Switching
            // that off for the others keeps Enter on the chosen button.
            button->setAutoDefault(isDefault);
            if (isDefault) {
                button->setFocus();
            }
        }
    }
}

void MessageBoxDialog::setEscapeCode(ZMessageBox::ButtonCode code)
{
    m_escapeCode = code;
}

// Gets the answer from the hook if one is set, otherwise from the modal loop. A box closed without
// a click gives the escape code.
ZMessageBox::ButtonCode MessageBoxDialog::run()
{
    // Forgets a click from an earlier run, which would otherwise be returned when this run ends
    // with Escape.
    m_answered = false;
    const MessageBoxHook &hook = messageBoxHook();
    if (hook) {
        const ZMessageBox::ButtonCode answer = hook(this);
        // Accepts only codes that have a button. If the hook returns Cancel for a
        // questionTwoActions() box, which offers just the two actions, the result is its escape
        // code, SecondaryAction.
        for (auto it = m_codes.constBegin(); it != m_codes.constEnd(); ++it) {
            if (it.value() == answer) {
                return answer;
            }
        }
        return m_escapeCode;
    }
    if (m_options & ZMessageBox::Notify) {
        if (m_kind == Error) {
            QApplication::beep();
        }
        QApplication::alert(this);
    }
    // The dialog can be deleted while exec() runs. The code is copied to a local first, because no
    // member may be read once the guard is null.
    const ZMessageBox::ButtonCode escapeCode = m_escapeCode;
    QPointer<MessageBoxDialog> guard(this);
    exec();
    if (!guard) {
        return escapeCode;
    }
    // Escape in a warningContinueCancel() box leaves m_answered false, so the result is Cancel.
    return m_answered ? m_answer : m_escapeCode;
}

bool MessageBoxDialog::isDontShowAgainChecked() const
{
    return m_checkBox && m_checkBox->isChecked();
}
} // namespace VeskoPrivate

namespace ZMessageBox
{
// The answer of run() is ignored because OK is the only one. A ticked check box is therefore
// remembered even when the box is closed with Escape.
void information(
    QWidget *parent, const QString &text, const QString &title, const QString &dontShowAgainName, Options options)
{
    if (!shouldBeShownContinue(dontShowAgainName)) {
        return;
    }
    QPointer<VeskoPrivate::MessageBoxDialog> box
        = new VeskoPrivate::MessageBoxDialog(parent, VeskoPrivate::MessageBoxDialog::Information, text, title,
            dontShowAgainName.isEmpty() ? QString() : dontShowAgainText(), options);
    box->addButton(Ok, ZStandardGuiItem::ok());
    box->setDefaultCode(Ok);
    box->setEscapeCode(Ok);
    box->run();
    const bool remember = box && box->isDontShowAgainChecked();
    delete box;
    if (remember) {
        saveDontShowAgainContinue(dontShowAgainName);
    }
}

void error(QWidget *parent, const QString &text, const QString &title, Options options)
{
    // The empty check box text leaves the box without a way to suppress it, so no configuration is
    // read or written here.
    QPointer<VeskoPrivate::MessageBoxDialog> box = new VeskoPrivate::MessageBoxDialog(
        parent, VeskoPrivate::MessageBoxDialog::Error, text, title, QString(), options);
    box->addButton(Ok, ZStandardGuiItem::ok());
    box->setDefaultCode(Ok);
    box->setEscapeCode(Ok);
    box->run();
    delete box;
}

ButtonCode warningContinueCancel(QWidget *parent, const QString &text, const QString &title,
    const ZGuiItem &continueItem, const ZGuiItem &cancelItem, const QString &dontAskAgainName, Options options)
{
    // Only Continue is ever saved for this kind of box, so a suppressed one can only mean
    // Continue.
    if (!shouldBeShownContinue(dontAskAgainName)) {
        return Continue;
    }
    QPointer<VeskoPrivate::MessageBoxDialog> box
        = new VeskoPrivate::MessageBoxDialog(parent, VeskoPrivate::MessageBoxDialog::Warning, text, title,
            dontAskAgainName.isEmpty() ? QString() : dontAskAgainText(), options);
    box->addButton(Continue, continueItem);
    box->addButton(Cancel, cancelItem);
    box->setEscapeCode(Cancel);
    // With Dangerous, pressing Enter at once cancels instead of going on.
    box->setDefaultCode((options & Dangerous) ? Cancel : Continue);
    const ButtonCode answer = box->run();
    const bool remember = box && box->isDontShowAgainChecked();
    delete box;
    // only going on is remembered: a cancelled box must be able to ask again
    if (remember && answer == Continue) {
        saveDontShowAgainContinue(dontAskAgainName);
    }
    return answer;
}

ButtonCode questionTwoActions(QWidget *parent, const QString &text, const QString &title, const ZGuiItem &primaryItem,
    const ZGuiItem &secondaryItem, const QString &dontAskAgainName, Options options)
{
    return askTwoActions(parent, VeskoPrivate::MessageBoxDialog::Question, text, title, primaryItem, secondaryItem,
        nullptr, dontAskAgainName, options);
}

ButtonCode warningTwoActions(QWidget *parent, const QString &text, const QString &title, const ZGuiItem &primaryItem,
    const ZGuiItem &secondaryItem, const QString &dontAskAgainName, Options options)
{
    return askTwoActions(parent, VeskoPrivate::MessageBoxDialog::Warning, text, title, primaryItem, secondaryItem,
        nullptr, dontAskAgainName, options);
}

ButtonCode warningTwoActionsCancel(QWidget *parent, const QString &text, const QString &title,
    const ZGuiItem &primaryItem, const ZGuiItem &secondaryItem, const ZGuiItem &cancelItem,
    const QString &dontAskAgainName, Options options)
{
    // The pointer is used only during this call, so a temporary passed as cancelItem lives long
    // enough.
    return askTwoActions(parent, VeskoPrivate::MessageBoxDialog::Warning, text, title, primaryItem, secondaryItem,
        &cancelItem, dontAskAgainName, options);
}

bool shouldBeShownContinue(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty()) {
        return true;
    }
    // A missing key reads as true, so a box is shown until saveDontShowAgainContinue() has stored
    // false.
    return notificationGroup().readEntry(dontShowAgainName, true);
}

void saveDontShowAgainContinue(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty()) {
        return;
    }
    ZConfigGroup group = notificationGroup();
    group.writeEntry(dontShowAgainName, false);
    group.sync();
}

// Sets result only when it returns false. A missing or unknown stored value leaves result alone
// and the question is asked.
bool shouldBeShownTwoActions(const QString &dontShowAgainName, ButtonCode &result)
{
    if (dontShowAgainName.isEmpty()) {
        return true;
    }
    const QString answer = notificationGroup().readEntry(dontShowAgainName, QString());
    if (answer == primaryAnswer) {
        result = PrimaryAction;
        return false;
    }
    if (answer == secondaryAnswer) {
        result = SecondaryAction;
        return false;
    }
    return true;
}

void saveDontShowAgainTwoActions(const QString &dontShowAgainName, ButtonCode result)
{
    // Only the two actions have a stored form. Without this test Cancel, Ok or Continue would be
    // written as the secondary answer.
    if (dontShowAgainName.isEmpty() || (result != PrimaryAction && result != SecondaryAction)) {
        return;
    }
    ZConfigGroup group = notificationGroup();
    group.writeEntry(dontShowAgainName, result == PrimaryAction ? primaryAnswer : secondaryAnswer);
    group.sync();
}

void enableMessage(const QString &dontShowAgainName)
{
    if (dontShowAgainName.isEmpty()) {
        return;
    }
    ZConfigGroup group = notificationGroup();
    // Nothing is written when the name has no stored choice.
    if (group.hasKey(dontShowAgainName)) {
        group.deleteEntry(dontShowAgainName);
        group.sync();
    }
}

void enableAllMessages()
{
    ZConfigGroup group = notificationGroup();
    // The keys are copied first, so entries can be deleted while looping. The group holds both
    // suppressed boxes and remembered answers, and both are dropped.
    const QStringList keys = group.keyList();
    if (keys.isEmpty()) {
        return;
    }
    for (const QString &key : keys) {
        group.deleteEntry(key);
    }
    group.sync();
}
} // namespace ZMessageBox
