// Test helper: a canonical text form of DOM trees, so that documents can be
// compared whatever the attribute order the DOM produces.
#ifndef DOMCANONICAL_H
#define DOMCANONICAL_H

#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>

// Turns a DOM tree into indented text with the attributes in name order, so two trees can be
// compared as strings. canonicalText() parses and passes the document to canonicalDocument(),
// which starts canonicalElement() at the root; that one calls itself for child elements, one level
// deeper.
inline QString canonicalElement(const QDomElement &element, int depth = 0)
{
    QString out = QString(depth * 2, QLatin1Char(' ')) + QLatin1Char('<') + element.tagName();
    // QMap iterates in key order, so b="2" a="1" comes out as a="1" b="2".
    QMap<QString, QString> sorted;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr a = attributes.item(i).toAttr();
        sorted.insert(a.name(), a.value());
    }
    for (auto it = sorted.cbegin(); it != sorted.cend(); ++it) {
        out += QLatin1Char(' ') + it.key() + QLatin1String("=\"") + it.value() + QLatin1Char('"');
    }
    out += QLatin1String(">\n");
    for (QDomNode n = element.firstChild(); !n.isNull(); n = n.nextSibling()) {
        // Comments and text of white space alone leave no trace, so differently indented sources
        // still compare equal.
        if (n.isElement()) {
            out += canonicalElement(n.toElement(), depth + 1);
        } else if (n.isText() && !n.nodeValue().trimmed().isEmpty()) {
            out += QString((depth + 1) * 2, QLatin1Char(' ')) + QLatin1String("text: ") + n.nodeValue().trimmed()
                + QLatin1Char('\n');
        }
    }
    return out;
}

inline QString canonicalDocument(const QDomDocument &document)
{
    return canonicalElement(document.documentElement());
}

inline QString canonicalText(const QString &xml)
{
    QDomDocument document;
    // All input that fails to parse gives this same marker.
    if (!document.setContent(xml)) {
        return QStringLiteral("<unparsable>");
    }
    return canonicalDocument(document);
}

#endif
