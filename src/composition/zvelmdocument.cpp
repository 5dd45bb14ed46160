#include "zvelmdocument_p.h"

#include <zconfiggroup.h>
#include <zsharedconfig.h>

#include <QDir>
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

// The streaming reader neither recurses nor expands entities, so it can judge
// any input cheaply before the DOM parser sees it.
bool precheck(const QString &text, QString *errorMessage, int *errorLine, int *errorColumn)
{
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxDocumentDepth) {
                setError(errorMessage, errorLine, errorColumn,
                    QStringLiteral("elements nested deeper than %1 levels").arg(MaxDocumentDepth), reader.lineNumber(),
                    reader.columnNumber());
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            if (!reader.entityDeclarations().isEmpty()
                || reader.text().contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive)) {
                setError(errorMessage, errorLine, errorColumn,
                    QStringLiteral("entity declarations in the document type are not allowed"), reader.lineNumber(),
                    reader.columnNumber());
                return false;
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        setError(
            errorMessage, errorLine, errorColumn, reader.errorString(), reader.lineNumber(), reader.columnNumber());
        return false;
    }
    return true;
}
} // namespace

bool parseDocument(QDomDocument &document, const QString &text, QString *errorMessage, int *errorLine, int *errorColumn)
{
    document = QDomDocument();
    if (!precheck(text, errorMessage, errorLine, errorColumn)) {
        return false;
    }
    QDomDocument parsed;
    QString message;
    int line = 0;
    int column = 0;
    if (!parsed.setContent(text, &message, &line, &column)) {
        setError(errorMessage, errorLine, errorColumn, message, line, column);
        return false;
    }
    document = parsed;
    return true;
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
