/*
 * Shows a label and a search line in one row, and puts off making the search line until the widget
 * is complete. The constructor stores the tree, sets up an empty layout and queues a call to
 * searchLine(). Whichever call of searchLine() comes first builds both children and keeps the line
 * in the private object; later calls return that pointer.
 */
#include "ztreewidgetsearchlinewidget.h"
#include "ztreewidgetsearchline.h"
#include "ztreewidgetsearchline_p.h"

#include <zlocalizedstring.h>

#include <QHBoxLayout>
#include <QLabel>

ZTreeWidgetSearchLineWidget::ZTreeWidgetSearchLineWidget(QWidget *parent, QTreeWidget *treeWidget)
    : QWidget(parent)
    , d_ptr(new ZTreeWidgetSearchLineWidgetPrivate)
{
    d_ptr->tree = treeWidget;
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // made on first use (at the latest from the event loop), so that a subclass's
    // createSearchLine() is the one called
    QMetaObject::invokeMethod(
        this, [this] { searchLine(); }, Qt::QueuedConnection);
}

ZTreeWidgetSearchLineWidget::~ZTreeWidgetSearchLineWidget() = default;

ZTreeWidgetSearchLine *ZTreeWidgetSearchLineWidget::searchLine() const
{
    Q_D(const ZTreeWidgetSearchLineWidget);
    if (!d->searchLine) {
        auto *self = const_cast<ZTreeWidgetSearchLineWidget *>(this);
        d->searchLine = createSearchLine(d->tree);
        // An override may have given the line another parent. Changing a QWidget's parent hides
        // it, hence the show() at the end.
        d->searchLine->setParent(self);
        auto *label = new QLabel(zi18nd("zvelm5", "S&earch:").toString(), self);
        label->setObjectName(QStringLiteral("searchLabel"));
        // The buddy lets the label's mnemonic, the letter after the ampersand, move the focus to
        // the line.
        label->setBuddy(d->searchLine);
        auto *layout = static_cast<QHBoxLayout *>(self->layout());
        layout->addWidget(label);
        layout->addWidget(d->searchLine, 1);
        self->setFocusProxy(d->searchLine);
        d->searchLine->show();
    }
    return d->searchLine;
}

ZTreeWidgetSearchLine *ZTreeWidgetSearchLineWidget::createSearchLine(QTreeWidget *treeWidget) const
{
    return new ZTreeWidgetSearchLine(const_cast<ZTreeWidgetSearchLineWidget *>(this), treeWidget);
}
