// Not public API: internal to ZVelm, may change without notice.
#ifndef ZVELMDEBUG_P_H
#define ZVELMDEBUG_P_H

#include <QLoggingCategory>

// The library's one logging category, "zf.velm"; debug output is off by default.
Q_DECLARE_LOGGING_CATEGORY(ZVELM_LOG)

#endif
