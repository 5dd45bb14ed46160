// Not public API: walks one element of a client's document into one container record.
#ifndef ZVELMBUILDPASS_P_H
#define ZVELMBUILDPASS_P_H

#include "zvelmcontainertree_p.h"

namespace VeskoPrivate
{

class BuildPass
{
public:
    BuildPass(BuildContext &context, ContainerRecord *parent);

    /// Builds every child element of @p element into the parent record.
    void build(const QDomElement &element);

private:
    void buildItem(const QDomElement &element, bool isAction);
    void buildContainer(const QDomElement &element, const QString &tag, const QString &name);
    void buildMergePoint(const QDomElement &element, const QString &tag, const QString &name);
    void buildState(const QDomElement &element);
    /// The inner passes and new merge points move the context's points: find them again here.
    void refreshCurrentPoints();
    int itemPosition(const QDomElement &element, QString &group, MergePointRef &point);

    QStringList m_customTags;
    QStringList m_containerTags;
    QList<QWidget *> m_createdContainers;
    ClientContribution *m_currentContribution = nullptr;
    bool m_ignoreDefault = false;
    BuildContext &m_context;
    ContainerRecord *m_parent;
};

} // namespace VeskoPrivate

#endif
