/*
 * Builds a dialog about the Vesko community entirely in its constructor: a title, an illustration
 * beside four tabs of rich text, and a Close button. The translatable texts hold only placeholders
 * for web addresses, which HelpAddresses supplies, so translations need not change when an address
 * does. Small helpers give the paragraphs a common look, encode the addresses and draw the
 * illustration. All widgets belong to the dialog and are deleted with it.
 */
#include "zaboutveskodialog_p.h"

#include "zhelpaddresses_p.h"

#include <zguiitem.h>
#include <zlocalizedstring.h>
#include <zstandardguiitem.h>
#include <ztitlewidget.h>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QVBoxLayout>

namespace VeskoPrivate
{
namespace
{
QLabel *paragraphLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setMargin(10);
    // Labels centre their text vertically by default; a short text would then float in the middle
    // of its tab.
    label->setAlignment(Qt::AlignTop);
    label->setWordWrap(true);
    // Without this, a click on a link would only emit linkActivated(), to which nothing here is
    // connected.
    label->setOpenExternalLinks(true);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    label->setText(text);
    return label;
}

// The result serves as href value and as visible text. Encoding turns a double quote into %22, so
// it cannot end the attribute early.
QString link(const QUrl &url)
{
    return url.toString(QUrl::FullyEncoded);
}

// The illustration drawn at its final size, so that it stays sharp on any screen.
QPixmap illustration(const QSize &size, qreal dpr)
{
    QSvgRenderer renderer(QStringLiteral(":/zvelm5/aboutvesko.svg"));
    // The size is in logical pixels: 150 by 250 at a ratio of 2 makes a pixmap of 300 by 500.
    QPixmap pixmap(size * dpr);
    // Set before painting, so that the painter works in logical units and a 150 by 250 target
    // fills all 300 by 500 pixels.
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap has undefined content. If the drawing cannot be loaded, this transparent area
    // is returned and still holds its place in the layout.
    pixmap.fill(Qt::transparent);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return pixmap;
}
} // namespace

ZAboutVeskoDialog::ZAboutVeskoDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(zi18ndc("zvelm5", "@title:window", "About Vesko").toString());

    auto *titleWidget = new ZTitleWidget(this);
    titleWidget->setText(QStringLiteral("<html><font size=\"5\">%1</font></html>")
                             .arg(zi18nd("zvelm5", "Vesko - Tools that stay out of your way").toString()),
        Qt::AlignLeft | Qt::AlignVCenter);
    titleWidget->setIconSize(QSize(48, 48));
    titleWidget->setIcon(QIcon::fromTheme(QStringLiteral("vesko")), ZTitleWidget::ImageLeft);

    // The subs() calls fill %1, %2 and %3 in that order. %3 occurs twice, as the target of the
    // link and as its text.
    QLabel *about = paragraphLabel(
        zi18nd("zvelm5",
            "<html><p>Vesko is a community of people who build free desktop software together: "
            "applications, the libraries beneath them and the care that keeps both working year after "
            "year. Everything we make is free to use, study, change and share, for "
            "<a href=\"%1\">reasons we explain here</a>.</p>"
            "<p>Most of us work on Vesko in our spare time, some with the support of companies, all of us "
            "because we want good tools to belong to everyone. Anyone who shares that aim is welcome; "
            "<a href=\"%2\">this page</a> shows where to begin.</p>"
            "<p>Find news, the applications and the people behind them at <a href=\"%3\">%3</a>.</p></html>")
            .subs(link(HelpAddresses::philosophyPage()))
            .subs(link(HelpAddresses::getInvolvedPage()))
            .subs(link(HelpAddresses::communityHomepage()))
            .toString(),
        this);

    // The tracker address is already a string, so it does not pass through link().
    QLabel *report
        = paragraphLabel(zi18nd("zvelm5",
                             "<html><p>Software improves when the people who use it say what goes wrong. Every report "
                             "is read, and a clear one is often fixed within days.</p>"
                             "<p>Vesko keeps its reports in a public bug tracker at <a href=\"%1\">%1</a>. The "
                             "\"Report Bug...\" entry of the Help menu opens it with the application and its version "
                             "already filled in.</p>"
                             "<p>Ideas are welcome there as well: file them with the severity \"Wishlist\".</p></html>")
                             .subs(HelpAddresses::bugTrackerBase())
                             .toString(),
            this);

    QLabel *join = paragraphLabel(
        zi18nd("zvelm5",
            "<html><p>You do not need to write code to help Vesko. Translators, designers, writers of "
            "documentation, testers and people who answer questions from other users are all part of "
            "the project.</p>"
            "<p>Visit <a href=\"%1\">%1</a> to find a task that suits you. Programmers will find "
            "guides and the reference documentation of our libraries at <a href=\"%2\">%2</a>.</p></html>")
            .subs(link(HelpAddresses::getInvolvedPage()))
            .subs(link(HelpAddresses::developerDocs()))
            .toString(),
        this);

    // The donation path begins with a slash and therefore replaces the whole path of the site when
    // resolved: "/en/" becomes "/donate", not "/en/donate".
    QLabel *support = paragraphLabel(
        zi18nd("zvelm5",
            "<html><p>Vesko costs nothing to use, but servers, meetings and travel to conferences cost "
            "money. They are paid for by a non-profit organisation of our members, described at "
            "<a href=\"%1\">%1</a>.</p>"
            "<p>If Vesko is useful to you, a donation, however small, keeps it going: "
            "<a href=\"%2\">%2</a></p></html>")
            .subs(link(HelpAddresses::organisationSite()))
            .subs(link(HelpAddresses::donationSite().resolved(QUrl(QStringLiteral("/donate")))))
            .toString(),
        this);
    // A label that wraps could be squeezed until its text is cut off. The hint depends on the
    // text, so it is read after the text is set.
    support->setMinimumSize(support->sizeHint());

    auto *tabWidget = new QTabWidget(this);
    // Without scroll buttons the tab bar needs room for all its tabs, which keeps the dialog from
    // becoming narrower than they are.
    tabWidget->setUsesScrollButtons(false);
    // The ampersands set the keyboard shortcuts of the tabs. They must differ within the dialog:
    // A, R, J and S in English.
    tabWidget->addTab(about, zi18ndc("zvelm5", "@title:tab About Vesko", "&About").toString());
    tabWidget->addTab(report, zi18ndc("zvelm5", "@title:tab", "&Report Bugs or Wishes").toString());
    tabWidget->addTab(join, zi18ndc("zvelm5", "@title:tab", "&Join Vesko").toString());
    tabWidget->addTab(support, zi18ndc("zvelm5", "@title:tab", "&Support Vesko").toString());

    auto *imageLabel = new QLabel(this);
    imageLabel->setPixmap(illustration(QSize(150, 250), devicePixelRatioF()));

    // Created without a parent; addLayout() below hands it to the main layout.
    auto *midLayout = new QHBoxLayout;
    midLayout->addWidget(imageLabel);
    midLayout->addWidget(tabWidget);

    auto *buttonBox = new QDialogButtonBox(this);
    buttonBox->setStandardButtons(QDialogButtonBox::Close);
    // Replaces the look of Qt's standard button with the library's own Close item.
    ZGuiItem::assign(buttonBox->button(QDialogButtonBox::Close), ZStandardGuiItem::close());
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Close has the reject role, so a click on it arrives through this signal.
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Passing the dialog installs this as its layout, which also resizes the content along with
    // the window.
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(titleWidget);
    mainLayout->addLayout(midLayout);
    mainLayout->addWidget(buttonBox);
}

ZAboutVeskoDialog::~ZAboutVeskoDialog() = default;
} // namespace VeskoPrivate
