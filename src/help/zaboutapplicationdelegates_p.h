// Not public API: internal to ZVelm, may change without notice.
#ifndef ZABOUTAPPLICATIONDELEGATES_P_H
#define ZABOUTAPPLICATIONDELEGATES_P_H

#include <zvelm_export.h>
#include <zwidgetitemdelegate.h>

#include <QListView>

class QAction;
class QLabel;

namespace VeskoPrivate
{
class ZAboutApplicationPersonProfile;
class ZAboutApplicationComponentProfile;

/// The borderless, transparent list of the about dialog's tabs.
class ZVELM_EXPORT ZAboutApplicationListView : public QListView
{
    Q_OBJECT

public:
    explicit ZAboutApplicationListView(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *e) override;
};

/// Rows of contributors: name, task, link buttons and, on request, a photo.
class ZVELM_EXPORT ZAboutApplicationPersonListDelegate : public ZWidgetItemDelegate
{
    Q_OBJECT

public:
    explicit ZAboutApplicationPersonListDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// The label text of a contributor's row.
    static QString buildLabelText(const ZAboutApplicationPersonProfile &profile);

protected:
    QList<QWidget *> createItemWidgets(const QModelIndex &index) const override;
    void updateItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
        const QPersistentModelIndex &index) const override;

private Q_SLOTS:
    void launchUrl(QAction *action) const;

private:
    bool showPhotos(const QModelIndex &index) const;
    int heightForString(const QString &string, int lineWidth, const QStyleOptionViewItem &option) const;
    QRect widgetsRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

/// Rows of components: name, version, description, licence link and home page button.
class ZVELM_EXPORT ZAboutApplicationComponentListDelegate : public ZWidgetItemDelegate
{
    Q_OBJECT

public:
    explicit ZAboutApplicationComponentListDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static QString buildLabelText(const ZAboutApplicationComponentProfile &profile);

protected:
    QList<QWidget *> createItemWidgets(const QModelIndex &index) const override;
    void updateItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
        const QPersistentModelIndex &index) const override;

private Q_SLOTS:
    void launchUrl(QAction *action) const;

private:
    int heightForString(const QString &string, int lineWidth, const QStyleOptionViewItem &option) const;
    QRect widgetsRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;
};
} // namespace VeskoPrivate

#endif
