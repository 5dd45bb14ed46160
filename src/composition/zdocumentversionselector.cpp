/*
 * Picks the copy of a document with the highest version and, if the first copy is an older one in
 * the user's data directory, moves that copy's changes into the newer text. The version is scanned
 * from the raw text, so candidates are compared without being parsed. Only when a merge is due are
 * the trees built: action properties and toolbars are read from the user's tree, written into the
 * newer one, and the result replaces the user's file.
 */
#include "zdocumentversionselector_p.h"

#include "zvelmdebug_p.h"
#include "zvelmdocument_p.h"
#include "zvelmfactory.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QMap>
#include <QStandardPaths>

namespace VeskoPrivate
{
namespace
{
using ActionPropertyMap = QMap<QString, QMap<QString, QString>>;

// The scan looks at the low byte of each code unit, so that it works on the
// raw text whatever characters surround the version.
char lowByte(QChar c)
{
    return char(c.unicode() & 0xff);
}

bool isToolBar(const QDomElement &e)
{
    // Ignores case, so "toolbar" counts too, while the lookups of "ActionProperties" and "MenuBar"
    // below need the exact spelling.
    return e.tagName().compare(QLatin1String("ToolBar"), Qt::CaseInsensitive) == 0;
}

// Maps each action name to its other attributes. Reads the first ActionProperties element only;
// without one the loop does not run and the map stays empty.
ActionPropertyMap carriedProperties(const QDomElement &root)
{
    ActionPropertyMap properties;
    const QDomElement actionProperties = root.firstChildElement(QStringLiteral("ActionProperties"));
    for (QDomElement e = actionProperties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(QLatin1String("action"), Qt::CaseInsensitive) != 0) {
            continue;
        }
        const QString name = e.attribute(QStringLiteral("name"));
        if (name.isEmpty()) {
            continue;
        }
        const QDomNamedNodeMap attributes = e.attributes();
        // Made even if the action has no further attribute, so a bare name still counts as
        // carried. A repeated name shares one entry, where later values overwrite earlier ones.
        QMap<QString, QString> &entry = properties[name];
        for (int i = 0; i < attributes.count(); ++i) {
            const QDomAttr attribute = attributes.item(i).toAttr();
            if (attribute.name() != QLatin1String("name")) {
                entry.insert(attribute.name(), attribute.value());
            }
        }
    }
    return properties;
}

// Looks at direct children of the root only. The elements are handles into the user's document,
// not copies.
QList<QDomElement> carriedToolBars(const QDomElement &root)
{
    QList<QDomElement> toolBars;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (isToolBar(e)) {
            toolBars.append(e);
        }
    }
    return toolBars;
}

// Replaces by name: actions and toolbars the user's copy also has give way to the user's, the
// others stay as the newer version defines them.
void writeCarriedData(QDomDocument &document, const ActionPropertyMap &properties, const QList<QDomElement> &toolBars)
{
    QDomElement root = document.documentElement();

    QDomElement actionProperties = root.firstChildElement(QStringLiteral("ActionProperties"));
    if (actionProperties.isNull()) {
        actionProperties = document.createElement(QStringLiteral("ActionProperties"));
        root.appendChild(actionProperties);
    }
    QDomNode n = actionProperties.firstChild();
    while (!n.isNull()) {
        const QDomElement e = n.toElement();
        // Step on before removing: a removed node has no next sibling, and the loop would end
        // early.
        n = n.nextSibling();
        if (!e.isNull() && properties.contains(e.attribute(QStringLiteral("name")))) {
            actionProperties.removeChild(e);
        }
    }
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        QDomElement action = document.createElement(QStringLiteral("Action"));
        action.setAttribute(QStringLiteral("name"), it.key());
        for (auto attr = it.value().cbegin(); attr != it.value().cend(); ++attr) {
            action.setAttribute(attr.key(), attr.value());
        }
        actionProperties.appendChild(action);
    }

    if (toolBars.isEmpty()) {
        return;
    }
    QDomElement e = root.firstChildElement();
    while (!e.isNull()) {
        const QDomElement current = e;
        // As above, move on before current may leave the tree.
        e = e.nextSiblingElement();
        if (isToolBar(current)) {
            for (const QDomElement &toolBar : toolBars) {
                if (toolBar.attribute(QStringLiteral("name")) == current.attribute(QStringLiteral("name"))) {
                    root.removeChild(current);
                    break;
                }
            }
        }
    }
    for (const QDomElement &toolBar : toolBars) {
        // The toolbar belongs to the user's document; importing makes a deep copy that this
        // document may hold.
        const QDomNode imported = document.importNode(toolBar, true);
        // Each toolbar goes directly behind the anchor, ahead of those inserted before it: A and B
        // end up as MenuBar, B, A.
        QDomElement anchor = root.firstChildElement(QStringLiteral("MenuBar"));
        if (anchor.isNull()) {
            anchor = root.firstChildElement();
        }
        if (anchor.isNull()) {
            root.appendChild(imported);
        } else {
            root.insertAfter(imported, anchor);
        }
    }
}
} // namespace

DocumentVersionSelector::DocumentVersionSelector(const QStringList &files)
    : m_files(files)
{ }

// In <gui version="12"> "gui" is found at 1, so the search resumes at 5, where "version" starts.
// The "=" is at 12, the quote at 13, and the digits at 14 and 15 are returned because a double
// quote follows at 16.
QString DocumentVersionSelector::findVersionNumber(const QString &text)
{
    const int length = text.length();
    int pos = text.indexOf(QLatin1Char('<'));
    if (pos < 0) {
        return QString();
    }
    // Starting behind "gui" passes over the version in a preceding XML declaration, which would
    // otherwise be taken for the document's.
    const int guiPos = text.indexOf(QLatin1String("gui"), pos + 1, Qt::CaseInsensitive);
    if (guiPos < 0) {
        return QString();
    }
    pos = guiPos + 3 + 1;

    while (pos < length) {
        const int versionPos = text.indexOf(QLatin1String("version"), pos, Qt::CaseInsensitive);
        if (versionPos < 0) {
            return QString();
        }
        pos = versionPos + 7;
        while (pos < length && text.at(pos).isSpace()) {
            ++pos;
        }
        // A "version" without "=" ends the whole search, unlike a malformed value, which only
        // moves it on to the next "version".
        if (pos >= length || text.at(pos) != QLatin1Char('=')) {
            return QString();
        }
        ++pos;
        while (pos < length && text.at(pos).isSpace()) {
            ++pos;
        }
        ++pos; // the opening quote, whatever it is

        const int start = pos;
        while (pos < length && lowByte(text.at(pos)) >= '0' && lowByte(text.at(pos)) <= '9') {
            ++pos;
        }
        // For "2.1" the digits stop at the dot, so the value is rejected as a whole rather than
        // read as 2.
        if (pos < length && pos > start && lowByte(text.at(pos)) == '"') {
            return text.mid(start, pos - start);
        }
        // no digits, an unexpected character or the end: look for the next "version"
    }
    return QString();
}

QString DocumentVersionSelector::choose(QString &content)
{
    content.clear();
    if (m_files.isEmpty()) {
        return QString();
    }
    // With nothing to compare against, the version is not looked at and no merge takes place.
    if (m_files.count() == 1) {
        content = ZVelmFactory::readConfigFile(m_files.first());
        return m_files.first();
    }

    QList<CandidateDocument> candidates;
    int best = -1;
    uint bestVersion = 0;
    for (const QString &file : qAsConst(m_files)) {
        CandidateDocument candidate{file, ZVelmFactory::readConfigFile(file)};
        const QString versionText = findVersionNumber(candidate.content);
        bool ok = false;
        const uint version = versionText.toUInt(&ok);
        // Strictly greater, so on a tie the earlier file wins: versions 3, 5, 5 select index 1. A
        // missing, zero or overflowing version never wins.
        if (!versionText.isNull() && ok && version > bestVersion) {
            best = candidates.count();
            bestVersion = version;
        }
        candidates.append(candidate);
    }

    const CandidateDocument &first = candidates.first();
    // Covers both no usable version (-1) and the first file being the newest (0).
    if (best <= 0) {
        content = first.content;
        return first.file;
    }
    const CandidateDocument &chosen = candidates.at(best);
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!first.file.startsWith(userDir)) {
        content = chosen.content;
        return chosen.file;
    }

    // the first candidate is an older per-user copy: keep what the user changed
    QDomDocument userDocument;
    ActionPropertyMap properties;
    QList<QDomElement> toolBars;
    // If the user's copy cannot be parsed, both collections stay empty and it is handled like a
    // copy without changes.
    if (parseDocument(userDocument, first.content)) {
        const QDomElement root = userDocument.documentElement();
        properties = carriedProperties(root);
        toolBars = carriedToolBars(root);
    }

    if (properties.isEmpty() && toolBars.isEmpty()) {
        // fails when a backup exists already; the old copy then stays where it is
        QFile::rename(first.file, first.file + QLatin1String(".backup"));
        content = chosen.content;
        return chosen.file;
    }

    QDomDocument newDocument;
    if (!parseDocument(newDocument, chosen.content)) {
        // nothing to carry the changes into; leave the user's copy untouched
        content = chosen.content;
        return chosen.file;
    }
    writeCarriedData(newDocument, properties, toolBars);

    // Set before writing, so the caller gets the merged text even when the file could not be
    // saved.
    content = newDocument.toString(1);
    if (!writeFileAtomically(first.file, content.toUtf8())) {
        qCCritical(ZVELM_LOG).noquote() << "Could not write to" << first.file;
    }
    return first.file;
}
} // namespace VeskoPrivate
