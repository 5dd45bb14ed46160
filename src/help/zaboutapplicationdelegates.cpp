/*
 * Draws and lays out the rows of the about dialog's contributor and component lists. The row
 * delegate builds a rich-text label over a toolbar of link buttons for each row, while its
 * subclasses supply the text, the links and any extra room. sizeHint() and updateItemWidgets()
 * both measure the text through widgetsRect() and richTextHeight(), so the height a row asks for
 * and the place its widgets get must be changed together. paint() draws only the row's panel and,
 * for contributors, the photo; text and buttons are real widgets. A clicked button's address
 * travels in its action's data to launchUrl().
 */
#include "zaboutapplicationdelegates_p.h"

#include "zaboutapplicationmodels_p.h"
#include "zlicensedialog_p.h"

#include <zlocalizedstring.h>
#include <ztoolbar.h>

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QWheelEvent>
#include <QWindow>
#include <QtMath>

namespace VeskoPrivate
{
namespace
{
// Shared by makeToolBar(), sizeHint() and updateItemWidgets(), so that the reserved room, the
// fixed height and the geometry agree.
constexpr int ToolBarHeight = 32;

// Falls back to the viewport's width when the option has none, and to 0 without a view;
// widgetsRect() then raises the result to at least 1.
int viewWidth(const QAbstractItemView *view, const QStyleOptionViewItem &option)
{
    // list views ask for size hints with an empty rectangle
    if (option.rect.width() > 0) {
        return option.rect.width();
    }
    return view ? view->viewport()->width() : 0;
}

QLabel *makeLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setContentsMargins(0, 0, 0, 0);
    label->setForegroundRole(QPalette::WindowText);
    // Makes the text selectable and its links clickable. External links are not opened by the
    // label itself, so a click arrives as linkActivated().
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    return label;
}

ZToolBar *makeToolBar(QWidget *parent)
{
    auto *toolBar = new ZToolBar(parent, false, false);
    toolBar->setIconSize(QSize(22, 22));
    toolBar->setFixedHeight(ToolBarHeight);
    toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return toolBar;
}

// Lays the text out in a throwaway document with no margin, matching the label's zero margins, and
// rounds the height up so that the last line is not cut. A height of 41.2 gives 42, and very long
// texts stop at 9998.
int richTextHeight(const QString &text, int width, const QFont &font)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    document.setHtml(text);
    // A negative text width would switch wrapping off in QTextDocument, hence the lower bound of
    // 1.
    document.setTextWidth(qMax(1, width));
    return qMin(9998, qCeil(document.size().height()));
}
} // namespace

ZAboutApplicationListView::ZAboutApplicationListView(QWidget *parent)
    : QListView(parent)
{
    setVerticalScrollMode(ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setBackgroundRole(QPalette::Base);
    // The base colour becomes fully transparent in the palettes of both the view and its viewport,
    // and the viewport no longer fills itself, so the dialog's own background shows through.
    QPalette pal = viewport()->palette();
    QColor background = pal.color(QPalette::Base);
    background.setAlpha(0);
    pal.setColor(QPalette::Base, background);
    setPalette(pal);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(false);
}

void ZAboutApplicationListView::wheelEvent(QWheelEvent *e)
{
    // per-pixel scrolling would otherwise move a wheel notch by a single pixel
    verticalScrollBar()->setSingleStep(3);
    QListView::wheelEvent(e);
}

ZAboutApplicationRowDelegate::ZAboutApplicationRowDelegate(QAbstractItemView *itemView, QObject *parent)
    : ZWidgetItemDelegate(itemView, parent)
{ }

// Half a line height, the same margin widgetsRect() keeps on the right. Overrides return the whole
// indent, margin included.
int ZAboutApplicationRowDelegate::leftIndent(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    return option.fontMetrics.height() / 2;
}

// Integer halves, so a font height of 17 gives 16. sizeHint() uses this only as a lower bound.
int ZAboutApplicationRowDelegate::minimumHeight(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    return 2 * (option.fontMetrics.height() / 2);
}

// Does nothing by default; a subclass overrides it to connect to the label's signals.
void ZAboutApplicationRowDelegate::labelCreated(QLabel *label, const QModelIndex &index) const
{
    Q_UNUSED(label)
    Q_UNUSED(index)
}

void ZAboutApplicationRowDelegate::launchUrl(QAction *action)
{
    const QString url = action->data().toString();
    // An action without an address is ignored.
    if (!url.isEmpty()) {
        QDesktopServices::openUrl(QUrl(url));
    }
}

// Gives the left, top and width for the row's widgets; the height is 0 because it depends on the
// text, and callers work it out themselves. With a font height of 16, a row 400 wide and the
// default indent of 8, the area starts 8 from the left and 4 from the top and is 400 - 8 - 8 = 384
// wide.
QRect ZAboutApplicationRowDelegate::widgetsRect(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int f = option.fontMetrics.height();
    const int m = f / 2;
    const int width = viewWidth(itemView(), option);
    const int left = leftIndent(option, index);
    return QRect(option.rect.left() + left, option.rect.top() + f / 4, qMax(1, width - left - m), 0);
}

// Adds the top margin, the wrapped text and the toolbar. With a font height of 16 and a text 40
// high that is 4 + 40 + 32 = 76, and the width hint is 7 * 16 = 112.
QSize ZAboutApplicationRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int f = option.fontMetrics.height();
    const QRect area = widgetsRect(option, index);
    const int textHeight = f / 4 + richTextHeight(labelText(index), area.width(), option.font) + ToolBarHeight;
    return QSize(7 * f, qMax(textHeight, minimumHeight(option, index)));
}

void ZAboutApplicationRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    const QWidget *widget = option.widget ? option.widget : itemView();
    QStyle *style = widget ? widget->style() : QApplication::style();
    // Draws only the item's background panel; the row's text comes from the label widget.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
}

QList<QWidget *> ZAboutApplicationRowDelegate::createItemWidgets(const QModelIndex &index) const
{
    QLabel *label = makeLabel(nullptr);
    labelCreated(label, index);
    ZToolBar *toolBar = makeToolBar(nullptr);
    // Creates the fixed set of link buttons, hidden and blank. updateLinks() later fills them by
    // position and shows those that have an address, so no action is added or removed when a row
    // changes.
    for (int i = 0; i < linkCount(); ++i) {
        auto *action = new QAction(toolBar);
        action->setVisible(false);
        toolBar->addAction(action);
    }
    connect(toolBar, &QToolBar::actionTriggered, this, &ZAboutApplicationRowDelegate::launchUrl);
    // updateItemWidgets() relies on this order: label first, toolbar second.
    return {label, toolBar};
}

void ZAboutApplicationRowDelegate::updateItemWidgets(
    const QList<QWidget *> &widgets, const QStyleOptionViewItem &option, const QPersistentModelIndex &index) const
{
    if (widgets.size() < 2 || !index.isValid()) {
        return;
    }
    const QRect area = widgetsRect(option, index);

    auto *label = qobject_cast<QLabel *>(widgets.at(0));
    const QString text = labelText(index);
    label->setText(text);
    // Measured with the same width and font as in sizeHint(), so the toolbar placed below the text
    // ends within the height the row asked for.
    const int textHeight = richTextHeight(text, area.width(), option.font);
    label->setGeometry(area.left(), area.top(), area.width(), textHeight);

    auto *toolBar = qobject_cast<ZToolBar *>(widgets.at(1));
    const QList<QAction *> links = toolBar->actions();
    // updateLinks() reads the actions by fixed position, so it runs only when there are enough of
    // them.
    if (links.size() >= linkCount()) {
        updateLinks(links, index);
    }
    toolBar->setGeometry(area.left(), area.top() + textHeight, area.width(), ToolBarHeight);
    if (itemView()) {
        itemView()->viewport()->update();
    }
}

ZAboutApplicationPersonListDelegate::ZAboutApplicationPersonListDelegate(QAbstractItemView *itemView, QObject *parent)
    : ZAboutApplicationRowDelegate(itemView, parent)
{ }

// The task goes on a second line in italics and is left out when empty, so a contributor without a
// task gets just the bold name.
QString ZAboutApplicationPersonListDelegate::buildLabelText(const ZAboutApplicationPersonProfile &profile)
{
    QString text = QStringLiteral("<b>")
        + zi18ndc("zvelm5", "@item Contributor name in about dialog.", "%1").subs(profile.name()).toString()
        + QStringLiteral("</b>");
    if (!profile.task().isEmpty()) {
        text += QStringLiteral("\n<br><i>%1</i>").arg(profile.task());
    }
    return text;
}

QString ZAboutApplicationPersonListDelegate::labelText(const QModelIndex &index) const
{
    return buildLabelText(index.data().value<ZAboutApplicationPersonProfile>());
}

// Depends on the model's state and not on the row, so all rows of a model are indented alike. An
// index from another kind of model, a proxy included, yields false.
bool ZAboutApplicationPersonListDelegate::showPhotos(const QModelIndex &index) const
{
    const auto *model = qobject_cast<const ZAboutApplicationPersonModel *>(index.model());
    return model && model->showRemoteAvatars() && model->hasAvatarArrived();
}

// With photos, the indent is the avatar's width plus three margins; at a font height of 16 that is
// 24 + AvatarSize instead of 8.
int ZAboutApplicationPersonListDelegate::leftIndent(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int m = option.fontMetrics.height() / 2;
    return showPhotos(index) ? 3 * m + AvatarSize : m;
}

// Keeps room for the avatar even while photos are not shown, so this lower bound stays the same
// when they appear.
int ZAboutApplicationPersonListDelegate::minimumHeight(
    const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    Q_UNUSED(index)
    return 2 * (option.fontMetrics.height() / 2) + AvatarSize;
}

void ZAboutApplicationPersonListDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    ZAboutApplicationRowDelegate::paint(painter, option, index);
    if (!showPhotos(index)) {
        return;
    }
    const auto profile = index.data().value<ZAboutApplicationPersonProfile>();
    QPixmap pixmap = profile.avatar();
    if (pixmap.isNull()) {
        // One fallback picture is shared by all rows. It is kept once loaded; while the icon theme
        // yields none, each paint tries again and draws no photo.
        static QPixmap fallback;
        if (fallback.isNull()) {
            const qreal dpr = qApp->devicePixelRatio();
            fallback = QIcon::fromTheme(QStringLiteral("user")).pixmap(QSize(AvatarSize, AvatarSize) * dpr);
            fallback.setDevicePixelRatio(dpr);
        }
        pixmap = fallback;
    }
    if (pixmap.isNull()) {
        return;
    }
    // Converts device pixels to logical ones: a 96 pixel wide avatar with a ratio of 2 is drawn 48
    // wide. A smaller avatar is then centred in its AvatarSize column and in the row's height.
    const QSize size = pixmap.size() / pixmap.devicePixelRatio();
    const QPoint topLeft(option.rect.left() + 5 + (AvatarSize - size.width()) / 2,
        option.rect.top() + (option.rect.height() - size.height()) / 2);
    painter->drawPixmap(QRect(topLeft, size), pixmap);
    const QPixmap frame(QStringLiteral(":/zvelm5/thumb_frame.png"));
    if (!frame.isNull()) {
        // The frame reaches 5 beyond the photo on every side, 58 by 58 around a photo of 48 by 48.
        // The 5 added to the photo's left edge above leaves room for it.
        painter->drawPixmap(QRect(topLeft - QPoint(5, 5), size + QSize(10, 10)), frame);
    }
}

int ZAboutApplicationPersonListDelegate::linkCount() const
{
    return 3; // e-mail, home page, profile
}

// The positions match linkCount(): 0 is e-mail, 1 the home page, 2 the profile.
void ZAboutApplicationPersonListDelegate::updateLinks(const QList<QAction *> &links, const QModelIndex &index) const
{
    const auto profile = index.data().value<ZAboutApplicationPersonProfile>();
    QAction *mail = links.at(0);
    mail->setIcon(QIcon::fromTheme(QStringLiteral("mail-send")));
    mail->setText(zi18ndc("zvelm5", "Action to send an email to a contributor", "Email contributor").toString());
    mail->setToolTip(
        zi18ndc("zvelm5", "@info:tooltip Action to send an email to a contributor", "Email contributor\n%1")
            .subs(profile.email())
            .toString());
    mail->setData(QString(QStringLiteral("mailto:") + profile.email()));
    // Visibility follows the address itself, since the action's data holds at least "mailto:" and
    // is never empty.
    mail->setVisible(!profile.email().isEmpty());

    QAction *home = links.at(1);
    home->setIcon(QIcon::fromTheme(QStringLiteral("internet-services")));
    home->setText(zi18ndc("zvelm5", "@action", "Visit contributor's homepage").toString());
    home->setToolTip(zi18ndc("zvelm5", "@info:tooltip", "Visit contributor's homepage\n%1")
                         .subs(profile.homepage().toString())
                         .toString());
    home->setData(profile.homepage().toString());
    home->setVisible(!profile.homepage().isEmpty());

    QAction *ocs = links.at(2);
    ocs->setIcon(QIcon::fromTheme(QStringLiteral("get-hot-new-stuff")));
    ocs->setText(QString());
    // the profile service has no display name of its own here
    ocs->setToolTip(zi18ndc("zvelm5", "@info:tooltip", "Visit contributor's profile on %1\n%2")
                        .subs(QString())
                        .subs(profile.ocsProfileUrl())
                        .toString());
    ocs->setData(profile.ocsProfileUrl());
    ocs->setVisible(!profile.ocsProfileUrl().isEmpty());
}

ZAboutApplicationComponentListDelegate::ZAboutApplicationComponentListDelegate(
    QAbstractItemView *itemView, QObject *parent)
    : ZAboutApplicationRowDelegate(itemView, parent)
{ }

// Version, description and licence each get a line of their own only when known, so a bare
// component shows just its bold name.
QString ZAboutApplicationComponentListDelegate::buildLabelText(const ZAboutApplicationComponentProfile &profile)
{
    QString text = QStringLiteral("<b>")
        + zi18ndc("zvelm5", "@item Component name in about dialog.", "%1").subs(profile.name()).toString()
        + QStringLiteral("</b>");
    if (!profile.version().isEmpty()) {
        text += QStringLiteral("\n<br><i>%1</i>")
                    .arg(zi18ndc("zvelm5", "@info", "Version %1").subs(profile.version()).toString());
    }
    if (!profile.description().isEmpty()) {
        text += QStringLiteral("\n<br>") + profile.description();
    }
    if (profile.license().key() != ZAboutLicense::Unknown) {
        // arg() replaces the lowest-numbered marker present, so the single argument fills %2. The
        // "#" target is only a placeholder: labelCreated() reacts to the click, whatever the link
        // says.
        text += QStringLiteral("\n<br><a href=\"#\">%2</a>")
                    .arg(zi18ndc("zvelm5", "@action:button", "License: %1")
                             .subs(profile.license().name(ZAboutLicense::FullName))
                             .toString());
    }
    return text;
}

QString ZAboutApplicationComponentListDelegate::labelText(const QModelIndex &index) const
{
    return buildLabelText(index.data().value<ZAboutApplicationComponentProfile>());
}

void ZAboutApplicationComponentListDelegate::labelCreated(QLabel *label, const QModelIndex &index) const
{
    // A persistent index follows its row when the model changes and turns invalid when the row is
    // removed, which the handler checks. The profile is read at click time, not when the label was
    // made.
    const QPersistentModelIndex persistent(index);
    connect(label, &QLabel::linkActivated, this, [this, persistent] {
        if (!persistent.isValid()) {
            return;
        }
        const auto profile = persistent.data().value<ZAboutApplicationComponentProfile>();
        auto *dialog = new ZLicenseDialog(profile.license(), itemView() ? itemView()->window() : nullptr);
        dialog->show();
    });
}

int ZAboutApplicationComponentListDelegate::linkCount() const
{
    return 1; // home page
}

// Only position 0 exists here, as linkCount() returns 1.
void ZAboutApplicationComponentListDelegate::updateLinks(const QList<QAction *> &links, const QModelIndex &index) const
{
    const auto profile = index.data().value<ZAboutApplicationComponentProfile>();
    QAction *home = links.at(0);
    home->setIcon(QIcon::fromTheme(QStringLiteral("internet-services")));
    home->setText(zi18ndc("zvelm5", "@action", "Visit component's homepage").toString());
    home->setToolTip(zi18ndc("zvelm5", "@info:tooltip", "Visit components's homepage\n%1")
                         .subs(profile.webAddress())
                         .toString());
    home->setData(profile.webAddress());
    home->setVisible(!profile.webAddress().isEmpty());
}
} // namespace VeskoPrivate
