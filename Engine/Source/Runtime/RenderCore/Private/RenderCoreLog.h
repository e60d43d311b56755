/*
 * Declares the log categories used by the shader and render graph code.
 */
#pragma once

#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogShaders, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogRDG, Log, All);
