// Not public API: internal to ZVelm, may change without notice.
#ifndef ZVELMCLIENT_P_H
#define ZVELMCLIENT_P_H

#include "zvelmclient.h"

#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QPointer>
#include <QStringList>

#include <zvelm_export.h>

class ZActionCollection;
class ZVelmFactory;

class ZVelmClientPrivate
{
public:
    QString m_componentName;
    QDomDocument m_doc;
    ZActionCollection *m_actionCollection = nullptr;
    QDomDocument m_buildDocument;
    QPointer<ZVelmFactory> m_factory;
    ZVelmClient *m_parent = nullptr;
    QList<ZVelmClient *> m_children;
    ZVelmBuilder *m_builder = nullptr;
    QString m_xmlFile;
    QString m_localXMLFile;
    QStringList m_textTagNames;
    QMap<QString, ZVelmClient::StateActions> m_actionsStateMap;
};

namespace VeskoPrivate
{
// The document-merging rules, shared with code that merges documents itself
// (the toolbar editor). They are exported for the tests.
ZVELM_EXPORT bool mergeElements(QDomElement &base, QDomElement &additive, ZActionCollection *collection);
ZVELM_EXPORT QDomElement findCounterpart(const QDomElement &element, const QDomElement &container);
ZVELM_EXPORT bool containerIsEmpty(const QDomElement &element, ZActionCollection *collection);
// Gives every title element without one the translation domain of the document.
ZVELM_EXPORT void fillTranslationDomains(QDomDocument &document, const QStringList &titleTagNames);
// Registers the library's built-in resources; harmless when already done.
ZVELM_EXPORT void initResources();
} // namespace VeskoPrivate

#endif
