/*
 * Implements a message dialog with an icon, a text, an optional details pane and a configurable
 * button box. The constructor creates the child widgets once, and the setters then only change
 * them, so they rely on the widgets existing. A click passes through one handler, which records
 * the button and then accepts or rejects the dialog by the button's role. The details pane follows
 * the state of its toggle button, and updateIcon() chooses between a custom icon and the one for
 * the dialog's type.
 */
#include "zmessagedialog.h"
#include "zmessagedialog_p.h"

#include <zguiitem.h>
#include <zlocalizedstring.h>
#include <zstandardguiitem.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// A custom icon wins; a null one falls back to the style's icon for the type, so setIcon(QIcon())
// brings that back. Needs iconLabel to exist and type to be set.
void ZMessageDialogPrivate::updateIcon()
{
    Q_Q(ZMessageDialog);
    QIcon shown = icon;
    if (shown.isNull()) {
        QStyle::StandardPixmap pixmap = QStyle::SP_MessageBoxInformation;
        switch (type) {
        case ZMessageDialog::Warning:
            pixmap = QStyle::SP_MessageBoxWarning;
            break;
        case ZMessageDialog::Error:
            pixmap = QStyle::SP_MessageBoxCritical;
            break;
        case ZMessageDialog::Question:
            pixmap = QStyle::SP_MessageBoxQuestion;
            break;
        case ZMessageDialog::Information:
            break;
        }
        shown = q->style()->standardIcon(pixmap, nullptr, q);
    }
    const int extent = q->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, q);
    iconLabel->setPixmap(shown.pixmap(extent, extent));
}

ZMessageDialog::ZMessageDialog(Type type, const QString &text, QWidget *parent)
    : QDialog(parent)
    , d_ptr(new ZMessageDialogPrivate(this))
{
    Q_D(ZMessageDialog);
    d->type = type;

    auto *top = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    top->addLayout(row);
    d->iconLabel = new QLabel(this);
    d->iconLabel->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    row->addWidget(d->iconLabel, 0, Qt::AlignTop);
    d->textLabel = new QLabel(text, this);
    d->textLabel->setWordWrap(true);
    d->textLabel->setOpenExternalLinks(true);
    d->textLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Keeps the word-wrapped text from being squeezed into a narrow column. With an average
    // character width of 7 pixels the minimum is 7 * 40 = 280.
    d->textLabel->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
    row->addWidget(d->textLabel, 1);

    d->detailsToggle = new QPushButton(zi18ndc("zvelm5", "@action:button", "Details").toString(), this);
    d->detailsToggle->setCheckable(true);
    d->detailsToggle->hide();
    top->addWidget(d->detailsToggle, 0, Qt::AlignLeft);
    d->detailsView = new QPlainTextEdit(this);
    d->detailsView->setReadOnly(true);
    d->detailsView->hide();
    top->addWidget(d->detailsView);
    // The toggle is what shows and hides the pane, so code that wants it closed unchecks the
    // toggle.
    connect(d->detailsToggle, &QPushButton::toggled, d->detailsView, &QWidget::setVisible);

    d->buttonBox = new QDialogButtonBox(this);
    top->addWidget(d->buttonBox);
    // Connected to the box, not to single buttons, so it still works after setButtons() replaces
    // them. The button is recorded before accept() or reject() closes the dialog.
    connect(d->buttonBox, &QDialogButtonBox::clicked, this, [this, d](QAbstractButton *button) {
        d->clicked = d->buttonBox->standardButton(button);
        switch (d->buttonBox->buttonRole(button)) {
        case QDialogButtonBox::AcceptRole:
        case QDialogButtonBox::YesRole:
        case QDialogButtonBox::ApplyRole:
            accept();
            break;
        // Cancel, No, Close and Discard all end here, so the dialog's result cannot tell them
        // apart; clickedButton() can.
        default:
            reject();
            break;
        }
    });
    // Needs buttonBox, so it comes after the box is created.
    setButtons(type == Question ? QDialogButtonBox::Yes | QDialogButtonBox::No : QDialogButtonBox::Ok);

    switch (type) {
    case Information:
        setWindowTitle(zi18ndc("zvelm5", "@title:window", "Information").toString());
        break;
    case Warning:
        setWindowTitle(zi18ndc("zvelm5", "@title:window", "Warning").toString());
        break;
    case Error:
        setWindowTitle(zi18ndc("zvelm5", "@title:window", "Error").toString());
        break;
    case Question:
        setWindowTitle(zi18ndc("zvelm5", "@title:window", "Question").toString());
        break;
    }
    d->updateIcon();
}

ZMessageDialog::~ZMessageDialog() = default;

ZMessageDialog::Type ZMessageDialog::type() const
{
    return d_func()->type;
}

QString ZMessageDialog::text() const
{
    return d_func()->textLabel->text();
}

void ZMessageDialog::setText(const QString &text)
{
    d_func()->textLabel->setText(text);
}

void ZMessageDialog::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void ZMessageDialog::setIcon(const QIcon &icon)
{
    Q_D(ZMessageDialog);
    d->icon = icon;
    d->updateIcon();
}

// Only a non-empty text shows the toggle. Replacing one text by another leaves an open pane open.
void ZMessageDialog::setDetails(const QString &details)
{
    Q_D(ZMessageDialog);
    d->detailsView->setPlainText(details);
    d->detailsToggle->setVisible(!details.isEmpty());
    if (details.isEmpty()) {
        // Unchecking also hides the pane through the toggled connection; otherwise an empty pane
        // would stay open with no button to close it.
        d->detailsToggle->setChecked(false);
    }
}

QString ZMessageDialog::details() const
{
    return d_func()->detailsView->toPlainText();
}

void ZMessageDialog::setButtons(QDialogButtonBox::StandardButtons buttons)
{
    Q_D(ZMessageDialog);
    d->buttonBox->setStandardButtons(buttons);
    // Qt's own button texts stay English without Qt's catalogs
    const std::pair<QDialogButtonBox::StandardButton, ZGuiItem> items[] = {
        {QDialogButtonBox::Ok, ZStandardGuiItem::ok()},
        {QDialogButtonBox::Cancel, ZStandardGuiItem::cancel()},
        {QDialogButtonBox::Close, ZStandardGuiItem::close()},
        {QDialogButtonBox::Apply, ZStandardGuiItem::apply()},
        {QDialogButtonBox::Save, ZStandardGuiItem::save()},
        {QDialogButtonBox::Discard, ZStandardGuiItem::discard()},
        {QDialogButtonBox::Yes,
            ZGuiItem(zi18ndc("zvelm5", "@action:button", "&Yes").toString(), QStringLiteral("dialog-ok"))},
        {QDialogButtonBox::No,
            ZGuiItem(zi18ndc("zvelm5", "@action:button", "&No").toString(), QStringLiteral("dialog-cancel"))},
    };
    for (const auto &item : items) {
        // The lookup gives null for buttons not in the box, so only those requested get a new text
        // and icon.
        if (QPushButton *button = d->buttonBox->button(item.first)) {
            ZGuiItem::assign(button, item.second);
        }
    }
    // Ok is tried before Yes, and the loop stops at the first one present: Yes | No makes Yes the
    // default, while Save | Discard sets none here.
    for (auto which : {QDialogButtonBox::Ok, QDialogButtonBox::Yes}) {
        if (QPushButton *button = d->buttonBox->button(which)) {
            button->setDefault(true);
            break;
        }
    }
}

// Buttons a caller adds to this box also reach the click handler, which accepts or rejects by
// their role and records NoButton for them.
QDialogButtonBox *ZMessageDialog::buttonBox() const
{
    return d_func()->buttonBox;
}

// Set by a click in the button box; Escape goes straight to reject() and leaves it as it was.
QDialogButtonBox::StandardButton ZMessageDialog::clickedButton() const
{
    return d_func()->clicked;
}
