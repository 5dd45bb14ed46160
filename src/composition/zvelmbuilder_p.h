// Not public API: private record of ZVelmBuilder.
#ifndef ZVELMBUILDER_P_H
#define ZVELMBUILDER_P_H

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class ZVelmClient;

class ZVelmBuilderPrivate
{
public:
    QPointer<QWidget> widget;
    ZVelmClient *builderClient = nullptr;

    // Event filter installed on every menu the builder creates (the menu-item context
    // menu); owned, lives as long as the builder. Null until that handler is provided.
    std::unique_ptr<QObject> menuHandler;
};

#endif
