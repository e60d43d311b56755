/*
 * Declares the log category that RHIGlobals.cpp defines.
 */
#pragma once

#include "Logging/LogMacros.h"

DECLARE_LOG_CATEGORY_EXTERN(LogRHI, Log, All);
