#ifndef ZCONFIGGUI_H
#define ZCONFIGGUI_H

#include <zvelm_export.h>

#include <QString>

class ZConfig;

/** The configuration of the current session, for session management. */
namespace ZConfigGui
{
/**
 * The configuration of the current session: the one named by the last
 * setSessionConfig(), else, when the application was restored by the session
 * manager, the one of that session; null when there is none. Owned by the library.
 */
ZVELM_EXPORT ZConfig *sessionConfig();
/** Names the session configuration file from the session manager's id and key. */
ZVELM_EXPORT void setSessionConfig(const QString &id, const QString &key);
/** Whether a session configuration is in use. */
ZVELM_EXPORT bool hasSessionConfig();
/** The file name ("session/<app>_<id>_<key>", relative to the writable config location). */
ZVELM_EXPORT QString sessionConfigName();
} // namespace ZConfigGui

#endif
