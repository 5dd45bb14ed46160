#ifndef ZTITLEWIDGET_H
#define ZTITLEWIDGET_H

#include <zvelm_export.h>

#include <QIcon>
#include <QWidget>

#include <memory>

class ZTitleWidgetPrivate;

/**
 * A title block for dialogs and pages: a large title text, an optional comment
 * line below it and an icon beside them.
 *
 * The title may be rich text; plain titles are shown bold and enlarged.
 */
class ZVELM_EXPORT ZTitleWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QString comment READ comment WRITE setComment)
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize)

public:
    /** Which side of the text the icon is shown on. */
    enum ImageAlignment { ImageLeft, ImageRight };
    Q_ENUM(ImageAlignment)

    /// An empty title widget.
    explicit ZTitleWidget(QWidget *parent = nullptr);
    ~ZTitleWidget() override;

    /// The title.
    QString text() const;
    /** The alignment given with the last setText(). */
    Qt::Alignment textAlignment() const;
    /// The line under the title.
    QString comment() const;
    /// The icon.
    QIcon icon() const;
    /// Which side the icon is shown on.
    ImageAlignment iconAlignment() const;
    /** The size the icon is drawn at; 32×32 until set. */
    QSize iconSize() const;

public Q_SLOTS:
    /** Sets the title; an empty text hides the title line. */
    void setText(const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    /** Sets the line under the title; an empty text hides it. */
    void setComment(const QString &comment);
    /** Sets the icon; a null icon hides it. */
    void setIcon(const QIcon &icon, ZTitleWidget::ImageAlignment alignment = ImageLeft);
    /// Sets the size the icon is drawn at.
    void setIconSize(const QSize &iconSize);

protected:
    /// Redraws the title when the palette or style changes.
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<ZTitleWidgetPrivate> const d_ptr;
    Q_DECLARE_PRIVATE(ZTitleWidget)
};

#endif
