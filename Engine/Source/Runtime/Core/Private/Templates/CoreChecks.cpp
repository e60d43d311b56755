/*
 * Prints the place and reason of a fatal error to stderr, then aborts; using stdio alone, it can
 * report failures inside the log itself.
 */
#include "Templates/CoreChecks.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

void FDebug_FatalCheckFailed(const char* Expression, const char* File, int32 Line)
{
	FDebug_FatalErrorf(File, Line, "check failed: %s", Expression ? Expression : "<no expression>");
}

void FDebug_FatalErrorf(const char* File, int32 Line, const char* Format, ...)
{
	std::fprintf(stderr, "%s:%d: Fatal error: ", File ? File : "<unknown>", Line);
	va_list Args;
	va_start(Args, Format);
	std::vfprintf(stderr, Format, Args);
	va_end(Args);
	std::fputc('\n', stderr);
	// abort need not flush streams, so the message is pushed out first.
	std::fflush(stderr);
	std::abort();
}
