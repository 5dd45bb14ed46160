// Not public API: internal to ZVelm, may change without notice.
#ifndef ZVELMDOCUMENT_P_H
#define ZVELMDOCUMENT_P_H

#include <zvelm_export.h>

#include <QByteArray>
#include <QDomDocument>
#include <QString>

// Shared by everything in the library that reads or writes GUI description
// documents, shortcut scheme files and similar XML files.
namespace VeskoPrivate
{
/**
 * Deepest element nesting accepted in a document. Real documents stay below
 * ten levels; the limit keeps the DOM parser (which recurses and slows down
 * with the square of the depth) and every recursive walk over a document safe.
 */
constexpr int MaxDocumentDepth = 256;

/**
 * Parses @p text into @p document with a streaming reader, which neither
 * recurses nor expands entities: documents nested deeper than MaxDocumentDepth
 * and documents whose type line declares entities are refused. A plain
 * external document type line is allowed. As with QDomDocument::setContent(),
 * whitespace-only text is dropped and prefixed names are kept as they are
 * written. On failure @p document is left null and the error is described in
 * the out parameters.
 */
ZVELM_EXPORT bool parseDocument(QDomDocument &document, const QString &text, QString *errorMessage = nullptr,
    int *errorLine = nullptr, int *errorColumn = nullptr);

/**
 * Replaces the file @p path by @p data atomically: the data goes to a
 * temporary file beside it, is checked and flushed, and is then renamed over
 * the old file, so that a full disk or a crash never leaves a truncated file.
 * Missing directories are created. On failure the old file is untouched and
 * false is returned; nothing is logged.
 */
ZVELM_EXPORT bool writeFileAtomically(const QString &path, const QByteArray &data);

/**
 * The current shortcut scheme: entry "Current Scheme" of group "Shortcut
 * Schemes" in the application's configuration, "Default" when absent.
 */
ZVELM_EXPORT QString currentShortcutSchemeName();
} // namespace VeskoPrivate

#endif
