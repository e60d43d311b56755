#pragma once

#include "HAL/Platform.h"

/**
 * The fatal-error path of Core's own containers and strings, which cannot use check() because the
 * logging layer is built on top of them. Each prints what failed and where to stderr, then aborts.
 */
[[noreturn]] CORE_API void FDebug_FatalCheckFailed(const char* Expression, const char* File, int32 Line);

/** As FDebug_FatalCheckFailed, with a printf-style description of the failure. */
[[noreturn]] CORE_API void FDebug_FatalErrorf(const char* File, int32 Line, const char* Format, ...) __attribute__((format(printf, 3, 4)));

/**
 * Fails fatally unless bCondition holds; the caller's location is reported. The location comes from
 * the compiler built-ins, which GCC and clang both provide, where std::source_location needs a
 * built-in that clang with this standard library lacks.
 */
FORCEINLINE void CoreCheck(bool bCondition, const char* Expression, const char* File = __builtin_FILE(), int32 Line = __builtin_LINE())
{
	if (!bCondition) [[unlikely]]
	{
		FDebug_FatalCheckFailed(Expression, File, Line);
	}
}
