// Not public API: the binding of a ZConfigGroup handle.
#ifndef ZCONFIGGROUP_P_H
#define ZCONFIGGROUP_P_H

#include "zconfiggroup.h"

class ZConfigGroupPrivate
{
public:
    ZSharedConfig::Ptr owner; // keeps a shared configuration alive
    ZConfig *config = nullptr;
    QStringList path;

    QString fullName() const;
    ZConfigPrivate *configPrivate() const;
    void bind(const ZConfigBase *parent, const QString &name);
};

#endif
