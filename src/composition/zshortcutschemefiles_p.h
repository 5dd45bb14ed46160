// Not public API: locating, reading the current name of, and writing shortcut scheme files.
#ifndef ZSHORTCUTSCHEMEFILES_P_H
#define ZSHORTCUTSCHEMEFILES_P_H

#include <zvelm_export.h>

#include <QList>
#include <QString>

class ZActionCollection;

namespace VeskoPrivate
{

/**
 * A scheme is a named set of shortcuts kept in "<component>/shortcuts/<scheme>" under the
 * generic data directories; "Default" stands for the actions' own defaults and has no file.
 *
 * Scheme names are used as file names unchanged, so a name that could leave the scheme
 * directory (empty, ".", "..", or holding "/" or a NUL character) is refused with a warning:
 * the lookups then return an empty text and saving fails.
 */
class ZVELM_EXPORT ShortcutSchemeFiles
{
public:
    /// The current scheme of the application ("Current Scheme" in "Shortcut Schemes"), "Default" when unset.
    static QString currentSchemeName();

    /// The first installed file of @p componentName's scheme, or an empty text.
    static QString schemeFile(const QString &componentName, const QString &schemeName);
    /// The first installed file of the application's scheme, or an empty text.
    static QString applicationSchemeFile(const QString &schemeName);

    /// The per-user path of a component's scheme file, whether it exists or not.
    static QString writableSchemeFile(const QString &componentName, const QString &schemeName);
    /// The per-user path of the application's scheme file.
    static QString writableApplicationSchemeFile(const QString &schemeName);

    /// Saves the current shortcuts of @p collections as scheme @p schemeName, one file per
    /// component; a component without any shortcut loses its file. True when every file was
    /// written or removed as needed.
    static bool saveSchemeFiles(const QList<ZActionCollection *> &collections, const QString &schemeName);

    /// Whether @p schemeName can name a file inside the scheme directory.
    static bool isSafeSchemeName(const QString &schemeName);
};

} // namespace VeskoPrivate

#endif
