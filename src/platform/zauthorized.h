#ifndef ZAUTHORIZED_H
#define ZAUTHORIZED_H

#include <zvelm_export.h>

#include <QString>

/**
 * The administrator's access restrictions. They are read from every copy of the
 * global file "zvelmglobals" and of the application's file (the user's and the
 * system's, $XDG_CONFIG_DIRS): group "Restrictions" for resources, group
 * "Action Restrictions" for actions. A value "false" in any of these files
 * refuses, so a user's own file cannot lift a restriction; no entry allows.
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
