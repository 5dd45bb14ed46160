// Not public API: internal to ZVelm, may change without notice.
#ifndef ZCOMMANDBAR_P_H
#define ZCOMMANDBAR_P_H

#include <zcommandbar.h>

#include <QAbstractTableModel>
#include <QPointer>
#include <QStringList>

class QLabel;
class QLineEdit;
class QTreeView;

namespace VeskoPrivate
{
/**
 * How well @p filter matches the action text @p text: -1 for no match, else
 * higher is better. Every word of the filter must match a word of the text,
 * as the whole word, its start, or a part of it.
 */
ZVELM_EXPORT int commandBarMatchScore(const QString &text, const QString &filter);

class CommandBarModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { TextColumn, GroupColumn, ShortcutColumn, ColumnCount };

    using QAbstractTableModel::QAbstractTableModel;

    void setActions(const QVector<ZCommandBar::ActionGroup> &groups);
    void setFilter(const QString &filter);
    QAction *actionAt(int row) const;
    QList<QAction *> matchingActions() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Entry
    {
        QPointer<QAction> action;
        QString text;
        QString group;
    };
    QVector<Entry> m_entries;
    QVector<int> m_shown; // indexes into m_entries, best match first
    QString m_filter;
};
} // namespace VeskoPrivate

class ZCommandBarPrivate
{
public:
    void updateSelection();
    void activate(const QModelIndex &index);

    ZCommandBar *q = nullptr;
    QLineEdit *lineEdit = nullptr;
    QTreeView *view = nullptr;
    QLabel *emptyLabel = nullptr;
    VeskoPrivate::CommandBarModel *model = nullptr;
};

#endif
