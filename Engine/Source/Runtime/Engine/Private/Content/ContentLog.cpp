/*
 * Defines the log category that the content loading code writes to.
 */
#include "Content/ContentLog.h"

DEFINE_LOG_CATEGORY(LogContent);
