#ifndef ZAUTHORIZED_H
#define ZAUTHORIZED_H

#include <zvelm_export.h>

#include <QString>

/**
 * The administrator's access restrictions. They are read from the application's
 * configuration with its global cascade ("zvelmglobals" of the user and the
 * system): group "Restrictions" for resources, group "Action Restrictions" for
 * actions; a value "false" refuses, anything else (or no entry) allows.
 */
namespace ZAuthorized
{
/** Whether the resource @p key (e.g. "movable_toolbars") is allowed. */
ZVELM_EXPORT bool authorize(const QString &key);
/** Whether the action named @p action (e.g. "options_show_toolbar") is allowed. */
ZVELM_EXPORT bool authorizeAction(const QString &action);
/** Reads the restrictions again from disk. */
ZVELM_EXPORT void reloadRestrictions();
} // namespace ZAuthorized

#endif
