#ifndef ZLANGUAGEOVERRIDE_H
#define ZLANGUAGEOVERRIDE_H

#include <zvelm_export.h>

#include <QByteArray>

/**
 * Per-application language choice.
 *
 * Each user may run an application in languages other than the desktop's. The
 * choice is kept in the user's file "zlanguageoverridesrc" (group "Language",
 * one key per program, the value language codes joined by ":", preferred first)
 * and applied when the application object is created; changes take effect at
 * the next start.
 */
namespace VeskoPrivate
{
/**
 * Puts the stored languages of this program in front of the LANGUAGE
 * environment variable. The library runs it while the application object is
 * constructed; calling it again prefixes again.
 */
ZVELM_EXPORT void initializeLanguages();

/** Stores @p languageCode (e.g. "de:fr") for this program; empty removes the choice. */
ZVELM_EXPORT void setApplicationSpecificLanguage(const QByteArray &languageCode);

/** The stored languages of this program, or @p defaultCode when there is no choice. */
ZVELM_EXPORT QByteArray applicationSpecificLanguage(const QByteArray &defaultCode = QByteArray());
} // namespace VeskoPrivate

#endif
