#ifndef ZTREEWIDGETSEARCHLINE_H
#define ZTREEWIDGETSEARCHLINE_H

#include <zvelm_export.h>

#include <QLineEdit>

#include <memory>

class QTreeWidget;
class QTreeWidgetItem;
class ZTreeWidgetSearchLinePrivate;

/**
 * A line edit that filters the rows of a tree widget as the user types.
 *
 * A row stays visible when its text in one of the searched columns contains the search
 * text, when one of its descendants matches (so the parents of a match stay visible) or
 * when one of its ancestors matches. Cells that hold a key sequence also match a typed
 * shortcut such as "Ctrl+S" exactly, whatever its case. Every change of a row's hidden
 * state is reported with hiddenChanged().
 */
class ZVELM_EXPORT ZTreeWidgetSearchLine : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(
        Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity NOTIFY caseSensitivityChanged)

public:
    /// A search line filtering @p treeWidget (which may be set later).
    explicit ZTreeWidgetSearchLine(QWidget *parent = nullptr, QTreeWidget *treeWidget = nullptr);
    ~ZTreeWidgetSearchLine() override;

    /// The filtered tree, or null.
    QTreeWidget *treeWidget() const;
    /// Whether the search is case-sensitive (default: not).
    Qt::CaseSensitivity caseSensitivity() const;
    /// The searched columns; empty means every column that is not hidden.
    QList<int> searchColumns() const;

public Q_SLOTS:
    /// Filters @p treeWidget from now on.
    void setTreeWidget(QTreeWidget *treeWidget);
    /// Sets whether the search is case-sensitive.
    void setCaseSensitivity(Qt::CaseSensitivity sensitivity);
    /// Searches only @p columns; empty for every visible column.
    void setSearchColumns(const QList<int> &columns);
    /// Filters the tree by @p pattern; an empty pattern shows every row.
    void updateSearch(const QString &pattern = QString());

Q_SIGNALS:
    /// Emitted when the search hides or shows @p item.
    void hiddenChanged(QTreeWidgetItem *item, bool hidden);
    /// Emitted after the tree was filtered by @p searchString.
    void searchUpdated(const QString &searchString);
    /// Emitted when the case sensitivity changed.
    void caseSensitivityChanged(Qt::CaseSensitivity caseSensitivity);

protected:
    /// Whether @p item itself matches @p pattern.
    virtual bool itemMatches(const QTreeWidgetItem *item, const QString &pattern) const;

private:
    Q_DECLARE_PRIVATE(ZTreeWidgetSearchLine)
    std::unique_ptr<ZTreeWidgetSearchLinePrivate> const d_ptr;
};

#endif
