/*
 * Defines the logging category, enabled from info level upwards by default.
 */
#include "zvelmdebug_p.h"

Q_LOGGING_CATEGORY(ZVELM_LOG, "zf.velm", QtInfoMsg)
