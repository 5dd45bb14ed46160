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

/// Rows of a rich-text label over a small toolbar of link buttons, as both lists of the dialog show them.
class ZVELM_EXPORT ZAboutApplicationRowDelegate : public ZWidgetItemDelegate
{
    Q_OBJECT

public:
    explicit ZAboutApplicationRowDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    QList<QWidget *> createItemWidgets(const QModelIndex &index) const override;
    void updateItemWidgets(const QList<QWidget *> &widgets, const QStyleOptionViewItem &option,
        const QPersistentModelIndex &index) const override;

    /// The label text of the row.
    virtual QString labelText(const QModelIndex &index) const = 0;
    /// How many link buttons a row's toolbar holds.
    virtual int linkCount() const = 0;
    /// Fills the row's link buttons (hidden ones are not shown).
    virtual void updateLinks(const QList<QAction *> &links, const QModelIndex &index) const = 0;
    /// Room left of the row's widgets for what paint() draws there.
    virtual int leftIndent(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    /// The least height of a row.
    virtual int minimumHeight(const QStyleOptionViewItem &option, const QModelIndex &index) const;
    /// Called once for every row's new label.
    virtual void labelCreated(QLabel *label, const QModelIndex &index) const;

private Q_SLOTS:
    /// Opens the address a row's link button carries.
    void launchUrl(QAction *action);

private:
    QRect widgetsRect(const QStyleOptionViewItem &option, const QModelIndex &index) const;
};

/// Rows of contributors: name, task, link buttons and, on request, a photo.
class ZVELM_EXPORT ZAboutApplicationPersonListDelegate : public ZAboutApplicationRowDelegate
{
    Q_OBJECT

public:
    explicit ZAboutApplicationPersonListDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /// The label text of a contributor's row.
    static QString buildLabelText(const ZAboutApplicationPersonProfile &profile);

protected:
    QString labelText(const QModelIndex &index) const override;
    int linkCount() const override;
    void updateLinks(const QList<QAction *> &links, const QModelIndex &index) const override;
    int leftIndent(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    int minimumHeight(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    bool showPhotos(const QModelIndex &index) const;
};

/// Rows of components: name, version, description, licence link and home page button.
class ZVELM_EXPORT ZAboutApplicationComponentListDelegate : public ZAboutApplicationRowDelegate
{
    Q_OBJECT

public:
    explicit ZAboutApplicationComponentListDelegate(QAbstractItemView *itemView, QObject *parent = nullptr);

    static QString buildLabelText(const ZAboutApplicationComponentProfile &profile);

protected:
    QString labelText(const QModelIndex &index) const override;
    int linkCount() const override;
    void updateLinks(const QList<QAction *> &links, const QModelIndex &index) const override;
    void labelCreated(QLabel *label, const QModelIndex &index) const override;
};
} // namespace VeskoPrivate

#endif
