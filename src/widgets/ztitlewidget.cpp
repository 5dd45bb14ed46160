/*
 * Shows a title, a comment and an icon in a grid of two rows and two columns. The setters store
 * each value in the private object and then bring the labels up to date, hiding a label that has
 * nothing to show; the getters read the stored values, not the labels. The private helpers rebuild
 * the icon, title font or layout from that stored state, so changeEvent() can simply run them
 * again.
 */
#include "ztitlewidget.h"
#include "ztitlewidget_p.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTextDocument>
#include <QWindow>

void ZTitleWidgetPrivate::updateIcon()
{
    Q_Q(ZTitleWidget);
    if (icon.isNull()) {
        iconLabel->clear();
        iconLabel->hide();
        return;
    }
    // The window handle is null until the top-level widget has a native window. Once it exists, it
    // lets the icon choose a pixmap for that window's pixel ratio.
    QWindow *window = q->window()->windowHandle();
    QPixmap pixmap = window ? icon.pixmap(window, iconSize) : icon.pixmap(iconSize);
    iconLabel->setPixmap(pixmap);
    // Fixes the label to the requested size, even if the icon delivers a smaller pixmap.
    iconLabel->setFixedSize(iconSize);
    iconLabel->show();
}

// Starts from the widget's own font, not the label's, so repeated calls do not add up: a 10 point
// font gives 13.5 points every time.
void ZTitleWidgetPrivate::updateTextFont()
{
    Q_Q(ZTitleWidget);
    // rich titles bring their own sizes; plain ones get the usual title look
    QFont font = q->font();
    if (!Qt::mightBeRichText(text)) {
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.35);
    }
    textLabel->setFont(font);
}

void ZTitleWidgetPrivate::relayout()
{
    layout->removeWidget(iconLabel);
    layout->removeWidget(textLabel);
    layout->removeWidget(commentLabel);
    // ImageLeft puts the icon in column 0 and the text in column 1; ImageRight swaps them.
    const int iconColumn = iconAlignment == ZTitleWidget::ImageLeft ? 0 : 1;
    const int textColumn = 1 - iconColumn;
    layout->addWidget(iconLabel, 0, iconColumn, 2, 1, Qt::AlignCenter);
    layout->addWidget(textLabel, 0, textColumn);
    layout->addWidget(commentLabel, 1, textColumn);
    // Both stretches are set because a swap would otherwise leave the old stretch on the icon's
    // column.
    layout->setColumnStretch(iconColumn, 0);
    layout->setColumnStretch(textColumn, 1);
}

ZTitleWidget::ZTitleWidget(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new ZTitleWidgetPrivate(this))
{
    Q_D(ZTitleWidget);
    d->layout = new QGridLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->iconLabel = new QLabel(this);
    // An explicit hide keeps the empty label from appearing when the parent is shown.
    d->iconLabel->hide();
    d->textLabel = new QLabel(this);
    d->textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    d->textLabel->setOpenExternalLinks(true);
    d->textLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    d->textLabel->hide();
    d->commentLabel = new QLabel(this);
    d->commentLabel->setWordWrap(true);
    d->commentLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    d->commentLabel->setOpenExternalLinks(true);
    d->commentLabel->hide();
    // Needs the layout and all three labels, so it comes last.
    d->relayout();
}

// Defined here because the unique_ptr needs the complete private class to delete it.
ZTitleWidget::~ZTitleWidget() = default;

QString ZTitleWidget::text() const
{
    return d_func()->text;
}

Qt::Alignment ZTitleWidget::textAlignment() const
{
    return d_func()->textAlignment;
}

QString ZTitleWidget::comment() const
{
    return d_func()->comment;
}

QIcon ZTitleWidget::icon() const
{
    return d_func()->icon;
}

ZTitleWidget::ImageAlignment ZTitleWidget::iconAlignment() const
{
    return d_func()->iconAlignment;
}

QSize ZTitleWidget::iconSize() const
{
    return d_func()->iconSize;
}

void ZTitleWidget::setText(const QString &text, Qt::Alignment alignment)
{
    Q_D(ZTitleWidget);
    d->text = text;
    d->textAlignment = alignment;
    d->textLabel->setText(text);
    d->textLabel->setAlignment(alignment);
    d->textLabel->setVisible(!text.isEmpty());
    // Must follow the assignment of d->text, which decides between plain and rich formatting.
    d->updateTextFont();
}

void ZTitleWidget::setComment(const QString &comment)
{
    Q_D(ZTitleWidget);
    d->comment = comment;
    d->commentLabel->setText(comment);
    d->commentLabel->setVisible(!comment.isEmpty());
}

void ZTitleWidget::setIcon(const QIcon &icon, ImageAlignment alignment)
{
    Q_D(ZTitleWidget);
    d->icon = icon;
    // Calling setIcon() without an alignment, as a write to the icon property does, moves a
    // right-hand icon back to the left.
    if (d->iconAlignment != alignment) {
        d->iconAlignment = alignment;
        d->relayout();
    }
    d->updateIcon();
}

void ZTitleWidget::setIconSize(const QSize &iconSize)
{
    Q_D(ZTitleWidget);
    if (d->iconSize == iconSize) {
        return;
    }
    d->iconSize = iconSize;
    d->updateIcon();
}

void ZTitleWidget::changeEvent(QEvent *event)
{
    Q_D(ZTitleWidget);
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Changes the label's font only, so it does not cause another FontChange for this widget.
        d->updateTextFont();
    } else if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange) {
        // The label holds a finished pixmap, so it must be drawn again to follow the new look.
        d->updateIcon();
    }
}
