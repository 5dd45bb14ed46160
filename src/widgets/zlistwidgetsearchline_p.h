// Not public API: the private record of ZListWidgetSearchLine.
#ifndef ZLISTWIDGETSEARCHLINE_P_H
#define ZLISTWIDGETSEARCHLINE_P_H

#include "zlistwidgetsearchline.h"

#include <QMetaObject>
#include <QPointer>

class QListWidget;

class ZListWidgetSearchLinePrivate
{
public:
    void connectList();
    void disconnectList();

    // Turns null by itself when the list is deleted.
    QPointer<QListWidget> listWidget;
    // The text last applied, which can differ from the line's text after a direct updateSearch()
    // call.
    QString search;
    Qt::CaseSensitivity caseSensitivity = Qt::CaseInsensitive;
    QList<QMetaObject::Connection> connections;
};

#endif
