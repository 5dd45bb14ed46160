/*
 * Builds a dialog that shows a licence's text unwrapped in a fixed-width font above a Close
 * button, and sizes it from the text.
 */
#include "zlicensedialog_p.h"

#include <zguiitem.h>
#include <zlocalizedstring.h>
#include <zstandardguiitem.h>

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QScrollBar>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

ZLicenseDialog::ZLicenseDialog(const ZAboutLicense &license, QWidget *parent)
    : QDialog(parent)
{
    // The dialog frees itself on closing, so it must be created with new and not be used by the
    // caller afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(zi18ndc("zvelm5", "@title:window", "License Agreement").toString());

    auto *layout = new QVBoxLayout(this);
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto *browser = new QTextBrowser(this);
    browser->setFont(font);
    browser->setLineWrapMode(QTextEdit::NoWrap);
    browser->setPlainText(license.text());
    layout->addWidget(browser);

    auto *buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, this);
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::Close), ZStandardGuiItem::close());
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Close has the reject role, so this is the connection that ends the dialog.
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttonBox);

    // wide enough for the longest line without wrapping, tall enough for 30 lines
    const qreal idealWidth = browser->document()->idealWidth() + style()->pixelMetric(QStyle::PM_LayoutLeftMargin)
        + style()->pixelMetric(QStyle::PM_LayoutRightMargin) + 2 * browser->verticalScrollBar()->sizeHint().width() + 2;
    const int idealHeight = QFontMetrics(font).height() * 30;
    const QSize hint = sizeHint();
    // The layout's own hint is the lower bound: with a line height of 17 the text asks for 17 * 30
    // = 510 pixels, used unless the hint is taller.
    resize(qMax(hint.width(), qRound(idealWidth)), qMax(hint.height(), idealHeight));
}

ZLicenseDialog::~ZLicenseDialog() = default;
