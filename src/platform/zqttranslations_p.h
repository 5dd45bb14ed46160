#ifndef ZQTTRANSLATIONS_P_H
#define ZQTTRANSLATIONS_P_H

// Not public API: loads Qt's own catalog for the library's languages.

#include <zvelm_export.h>

namespace VeskoPrivate
{
/**
 * Installs Qt's catalog (file dialogs, line-edit menus, standard buttons) for
 * the first of ZLocalizedString::languages() Qt has one for; English needs
 * none. Replaces the catalog an earlier call installed. Returns whether a
 * catalog is installed.
 */
ZVELM_EXPORT bool loadQtTranslations();
} // namespace VeskoPrivate

#endif
