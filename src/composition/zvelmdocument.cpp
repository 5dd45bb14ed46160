/*
 * Turns XML text into a DOM tree under strict limits, replaces files in one step and looks up the
 * current shortcut scheme. parseDocument() clears the caller's document and hands over to
 * buildDocument(), which pulls tokens from the stream reader and hangs nodes under a cursor that
 * moves down at a start tag and up at an end tag. The tree reaches the caller only when the whole
 * text was read without an error. The functions share no state.
 */
#include "zvelmdocument_p.h"

#include <zconfiggroup.h>
#include <zsharedconfig.h>

#include <QDir>
#include <QDomImplementation>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace VeskoPrivate
{
namespace
{
void setError(
    QString *errorMessage, int *errorLine, int *errorColumn, const QString &message, qint64 line, qint64 column)
{
    if (errorMessage) {
        *errorMessage = message;
    }
    if (errorLine) {
        *errorLine = int(line);
    }
    if (errorColumn) {
        *errorColumn = int(column);
    }
}

// Builds the document in one pass of the streaming reader, which neither recurses nor
// expands entities, so any input is judged cheaply; QDomDocument's own parser is several
// times slower and would accept what the checks here refuse.
bool buildDocument(QDomDocument &out, const QString &text, QString *errorMessage, int *errorLine, int *errorColumn)
{
    QXmlStreamReader reader(text);
    // prefixes stay part of the names, as documents are read and written without namespaces
    reader.setNamespaceProcessing(false);
    QDomDocument document{QString()}; // not a null document: nodes are appended to it at once
    QDomNode current = document;
    // Counts the open elements: the 256th nested level is still accepted, the start tag that makes
    // it 257 is refused. It also tells text inside the root element from text outside it.
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument:
            // Without an XML declaration the version is empty and no node is made. Version 1.0
            // with encoding UTF-8 gives the data version='1.0' encoding='UTF-8'.
            if (!reader.documentVersion().isEmpty()) {
                // written the way Qt's DOM parser records the declaration
                QString data = QStringLiteral("version='%1'").arg(reader.documentVersion());
                if (!reader.documentEncoding().isEmpty()) {
                    data += QStringLiteral(" encoding='%1'").arg(reader.documentEncoding());
                }
                if (reader.isStandaloneDocument()) {
                    data += QStringLiteral(" standalone='yes'");
                }
                document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"), data));
            }
            break;
        case QXmlStreamReader::DTD: {
            // The raw text is searched as well as the reader's list, so a declaration missing from
            // that list is refused too, in upper or lower case.
            if (!reader.entityDeclarations().isEmpty()
                || reader.text().contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive)) {
                setError(errorMessage, errorLine, errorColumn,
                    QStringLiteral("entity declarations in the document type are not allowed"), reader.lineNumber(),
                    reader.columnNumber());
                return false;
            }
            // the document type can only be given when the document is made; the declaration,
            // comments and instructions read before it move over
            const QDomDocument prolog = document;
            document = QDomDocument(QDomImplementation().createDocumentType(
                reader.dtdName().toString(), reader.dtdPublicId().toString(), reader.dtdSystemId().toString()));
            // importNode() makes deep copies owned by the new document and leaves the originals
            // linked, so nextSibling() can go on walking the old prolog.
            for (QDomNode n = prolog.firstChild(); !n.isNull(); n = n.nextSibling()) {
                document.appendChild(document.importNode(n, true));
            }
            // The cursor still points into the old document; without this step the root element
            // would be appended there and lost.
            current = document;
            break;
        }
        case QXmlStreamReader::StartElement: {
            if (++depth > MaxDocumentDepth) {
                setError(errorMessage, errorLine, errorColumn,
                    QStringLiteral("elements nested deeper than %1 levels").arg(MaxDocumentDepth), reader.lineNumber(),
                    reader.columnNumber());
                return false;
            }
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes) {
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            }
            // appendChild() returns the added node, so what follows becomes its child until the
            // matching end tag steps back to the parent.
            current = current.appendChild(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            current = current.parentNode();
            break;
        case QXmlStreamReader::Characters:
            // CDATA is kept even when blank. Other text is dropped when it is whitespace only, but
            // keeps its outer blanks when it holds anything else.
            if (reader.isCDATA()) {
                current.appendChild(document.createCDATASection(reader.text().toString()));
            } else if (!reader.isWhitespace() && depth > 0) {
                current.appendChild(document.createTextNode(reader.text().toString()));
            }
            break;
        case QXmlStreamReader::Comment:
            current.appendChild(document.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current.appendChild(document.createProcessingInstruction(
                reader.processingInstructionTarget().toString(), reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::EntityReference:
            current.appendChild(document.createEntityReference(reader.name().toString()));
            break;
        default:
            break;
        }
    }
    // Malformed or cut-off text also ends the loop through atEnd(), so the error has to be asked
    // for here; the partial tree is thrown away.
    if (reader.hasError()) {
        setError(
            errorMessage, errorLine, errorColumn, reader.errorString(), reader.lineNumber(), reader.columnNumber());
        return false;
    }
    out = document;
    return true;
}
} // namespace

bool parseDocument(QDomDocument &document, const QString &text, QString *errorMessage, int *errorLine, int *errorColumn)
{
    // buildDocument() assigns its result only on success, so clearing first keeps an earlier tree
    // from outliving a failed parse.
    document = QDomDocument();
    return buildDocument(document, text, errorMessage, errorLine, errorColumn);
}

bool writeFileAtomically(const QString &path, const QByteArray &data)
{
    if (path.isEmpty()) {
        return false;
    }
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // write() may return less than the full size, or -1 on failure, and flush() brings out errors
    // still hidden in the buffer. Both must be known before the rename.
    if (file.write(data) != data.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    // commit() syncs the temporary file and renames it over the old one
    return file.commit();
}

QString currentShortcutSchemeName()
{
    const ZConfigGroup group(ZSharedConfig::openConfig(), QStringLiteral("Shortcut Schemes"));
    return group.readEntry(QStringLiteral("Current Scheme"), QStringLiteral("Default"));
}
} // namespace VeskoPrivate
