/*
 * Filters a list widget by hiding the items that do not match a search text. Typed text reaches
 * updateSearch() through textChanged, is stored in d->search and tested against each row.
 * setListWidget() also listens to the list's model, so rows added or edited later are tested
 * against that same stored text. itemMatches() alone decides what matches. The stored connections
 * belong to one list at a time and are cut before another list is taken.
 */
#include "zlistwidgetsearchline.h"
#include "zlistwidgetsearchline_p.h"

#include <QAbstractItemModel>
#include <QListWidget>

void ZListWidgetSearchLinePrivate::disconnectList()
{
    for (const QMetaObject::Connection &connection : qAsConst(connections)) {
        QObject::disconnect(connection);
    }
    connections.clear();
}

ZListWidgetSearchLine::ZListWidgetSearchLine(QWidget *parent, QListWidget *listWidget)
    : QLineEdit(parent)
    , d_ptr(new ZListWidgetSearchLinePrivate)
{
    setClearButtonEnabled(true);
    setPlaceholderText(QString());
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) { updateSearch(text); });
    setListWidget(listWidget);
}

ZListWidgetSearchLine::~ZListWidgetSearchLine()
{
    // The lambdas use d_ptr, which is freed before QObject's destructor would cut their
    // connections, so they are cut here first.
    Q_D(ZListWidgetSearchLine);
    d->disconnectList();
}

QListWidget *ZListWidgetSearchLine::listWidget() const
{
    Q_D(const ZListWidgetSearchLine);
    return d->listWidget;
}

Qt::CaseSensitivity ZListWidgetSearchLine::caseSensitivity() const
{
    Q_D(const ZListWidgetSearchLine);
    return d->caseSensitivity;
}

void ZListWidgetSearchLine::setListWidget(QListWidget *listWidget)
{
    Q_D(ZListWidgetSearchLine);
    if (d->listWidget == listWidget) {
        return;
    }
    if (d->listWidget) {
        d->disconnectList();
        // the old list is no longer ours to filter
        for (int row = 0; row < d->listWidget->count(); ++row) {
            d->listWidget->item(row)->setHidden(false);
        }
    }
    // Set before connecting, because the lambdas and updateSearch() read the list from d.
    d->listWidget = listWidget;
    setEnabled(listWidget != nullptr);
    if (!listWidget) {
        return;
    }
    QAbstractItemModel *model = listWidget->model();
    // items are inserted empty and filled afterwards, so filter once their data is set
    d->connections << connect(
        model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first, int last) {
            Q_D(ZListWidgetSearchLine);
            // Both ends are included: first 2 and last 4 test rows 2, 3 and 4.
            for (int row = first; row <= last; ++row) {
                if (QListWidgetItem *item = d->listWidget->item(row)) {
                    item->setHidden(!itemMatches(item, d->search));
                }
            }
        });
    d->connections << connect(model, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
            Q_D(ZListWidgetSearchLine);
            for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                if (QListWidgetItem *item = d->listWidget->item(row)) {
                    item->setHidden(!itemMatches(item, d->search));
                }
            }
        });
    d->connections << connect(listWidget, &QObject::destroyed, this, [this]() {
        Q_D(ZListWidgetSearchLine);
        // The QPointer is already null at this point, so only the stored handles are dropped and
        // the list itself is not touched.
        d->disconnectList();
        setEnabled(false);
    });
    // Tests the rows already in the list, starting from the line's own text even if updateSearch()
    // was last given another one.
    updateSearch(text());
}

void ZListWidgetSearchLine::setCaseSensitivity(Qt::CaseSensitivity sensitivity)
{
    Q_D(ZListWidgetSearchLine);
    if (d->caseSensitivity == sensitivity) {
        return;
    }
    d->caseSensitivity = sensitivity;
    updateSearch(d->search);
}

void ZListWidgetSearchLine::updateSearch(const QString &text)
{
    Q_D(ZListWidgetSearchLine);
    d->search = text.isNull() ? this->text() : text;
    if (!d->listWidget) {
        return;
    }
    for (int row = 0; row < d->listWidget->count(); ++row) {
        QListWidgetItem *item = d->listWidget->item(row);
        item->setHidden(!itemMatches(item, d->search));
    }
    // a hidden current item would still be acted on by the buttons
    QListWidgetItem *current = d->listWidget->currentItem();
    if (current && current->isHidden()) {
        d->listWidget->setCurrentItem(nullptr);
        d->listWidget->clearSelection();
    }
}

void ZListWidgetSearchLine::clear()
{
    // Emptying a line that has text emits textChanged, and the connected updateSearch() then
    // unhides the items.
    QLineEdit::clear();
}

bool ZListWidgetSearchLine::itemMatches(const QListWidgetItem *item, const QString &text) const
{
    Q_D(const ZListWidgetSearchLine);
    // An empty text matches every item. Otherwise "AB" matches "cabin" when case is ignored, but
    // not when it counts.
    return text.isEmpty() || item->text().contains(text, d->caseSensitivity);
}
