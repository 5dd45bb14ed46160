// Not public API: internal to ZVelm, may change without notice.
#ifndef ZVELMFACTORY_P_H
#define ZVELMFACTORY_P_H

#include <QList>

class ZVelmBuilder;
class ZVelmClient;
class ZVelmFactory;

class ZVelmFactoryPrivate
{
public:
    explicit ZVelmFactoryPrivate(ZVelmFactory *q, ZVelmBuilder *builder)
        : q_ptr(q)
        , builder(builder)
    { }

    ZVelmFactory *const q_ptr;
    ZVelmBuilder *builder;
    QList<ZVelmClient *> clients;
};

#endif
