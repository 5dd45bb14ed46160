// Not public API: internal to ZVelm, may change without notice.
#ifndef ZTREEWIDGETSEARCHLINE_P_H
#define ZTREEWIDGETSEARCHLINE_P_H

#include "ztreewidgetsearchline.h"

#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <QTreeWidget>

class ZTreeWidgetSearchLinePrivate
{
public:
    explicit ZTreeWidgetSearchLinePrivate(ZTreeWidgetSearchLine *qq)
        : q_ptr(qq)
    { }

    bool filter(QTreeWidgetItem *item, bool ancestorMatched);
    void scheduleUpdate();

    ZTreeWidgetSearchLine *const q_ptr;
    Q_DECLARE_PUBLIC(ZTreeWidgetSearchLine)

    QPointer<QTreeWidget> tree;
    QMetaObject::Connection rowsInserted;
    QList<int> searchColumns;
    QList<int> activeColumns; // the columns of the running search
    QString pattern;
    QKeySequence patternSequence; // the pattern read as a shortcut, when it is one
    Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
    bool updatePending = false;
};

class ZTreeWidgetSearchLineWidgetPrivate
{
public:
    QTreeWidget *tree = nullptr;
    mutable ZTreeWidgetSearchLine *searchLine = nullptr;
};

#endif
