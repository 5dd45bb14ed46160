#ifndef ZLISTWIDGETSEARCHLINE_H
#define ZLISTWIDGETSEARCHLINE_H

#include <zvelm_export.h>

#include <QLineEdit>

#include <memory>

class QListWidget;
class QListWidgetItem;
class ZListWidgetSearchLinePrivate;

/**
 * @class ZListWidgetSearchLine zlistwidgetsearchline.h <zlistwidgetsearchline.h>
 *
 * A line edit that hides the items of a list widget whose text does not
 * contain the typed text. Items added to the list later are filtered too.
 */
class ZVELM_EXPORT ZListWidgetSearchLine : public QLineEdit
{
    Q_OBJECT
    Q_PROPERTY(Qt::CaseSensitivity caseSensitivity READ caseSensitivity WRITE setCaseSensitivity)

public:
    /// A search line filtering @p listWidget (which may be set later).
    explicit ZListWidgetSearchLine(QWidget *parent = nullptr, QListWidget *listWidget = nullptr);
    ~ZListWidgetSearchLine() override;

    /// The filtered list, or null.
    QListWidget *listWidget() const;
    /// Case-insensitive unless set otherwise.
    Qt::CaseSensitivity caseSensitivity() const;

public Q_SLOTS:
    /// Filters @p listWidget from now on; the previous list shows all its items again.
    void setListWidget(QListWidget *listWidget);
    /// Sets whether the search is case-sensitive.
    void setCaseSensitivity(Qt::CaseSensitivity sensitivity);
    /// Filters the list by @p text; a null text means the line's own text.
    void updateSearch(const QString &text = QString());
    /// Empties the line, which shows every item again.
    void clear();

protected:
    /// Whether @p item matches @p text (its text contains @p text).
    virtual bool itemMatches(const QListWidgetItem *item, const QString &text) const;

private:
    Q_DECLARE_PRIVATE(ZListWidgetSearchLine)
    std::unique_ptr<ZListWidgetSearchLinePrivate> const d_ptr;
};

#endif
