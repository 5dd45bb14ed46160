#ifndef ZTREEWIDGETSEARCHLINEWIDGET_H
#define ZTREEWIDGETSEARCHLINEWIDGET_H

#include <zvelm_export.h>

#include <QWidget>

#include <memory>

class QTreeWidget;
class ZTreeWidgetSearchLine;
class ZTreeWidgetSearchLineWidgetPrivate;

/**
 * A label and a ZTreeWidgetSearchLine side by side, ready to put above a tree widget.
 */
class ZVELM_EXPORT ZTreeWidgetSearchLineWidget : public QWidget
{
    Q_OBJECT
public:
    /// A labelled search line filtering @p treeWidget.
    explicit ZTreeWidgetSearchLineWidget(QWidget *parent = nullptr, QTreeWidget *treeWidget = nullptr);
    ~ZTreeWidgetSearchLineWidget() override;

    /// The search line, made on first use.
    ZTreeWidgetSearchLine *searchLine() const;

protected:
    /// Makes the search line; override to use a subclass.
    virtual ZTreeWidgetSearchLine *createSearchLine(QTreeWidget *treeWidget) const;

private:
    Q_DECLARE_PRIVATE(ZTreeWidgetSearchLineWidget)
    std::unique_ptr<ZTreeWidgetSearchLineWidgetPrivate> const d_ptr;
};

#endif
