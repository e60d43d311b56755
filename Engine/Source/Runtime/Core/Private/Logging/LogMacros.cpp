/*
 * Defines two log categories and passes finished messages to the global GLog device; the fatal
 * route also writes to stderr and then ends the process.
 */
#include "Logging/LogMacros.h"

#include "Containers/UnrealString.h"
#include "Misc/OutputDeviceHelper.h"
#include "Misc/OutputDeviceRedirector.h"

#include <cstdio>
#include <cstdlib>

DEFINE_LOG_CATEGORY(LogTemp)
DEFINE_LOG_CATEGORY(LogOutputDevice)

void FMsg::Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const ANSICHAR* File, int32 Line, const FString& Message)
{
	GLog->Serialize(*Message, Verbosity, Category.GetCategoryName());
}

void FMsg::Fatal(const FName& CategoryName, const ANSICHAR* File, int32 Line, const FString& Message)
{
	GLog->Serialize(*Message, ELogVerbosity::Fatal, CategoryName);
	// Must run before the abort below, which skips destructors and exit handlers, so lines still
	// buffered in a device could be lost.
	GLog->Flush();
	// Also on stderr: the devices attached to GLog may not include a console.
	const FString FatalLine = FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Fatal, CategoryName, *Message);
	std::fprintf(stderr, "%s\n", TCHAR_TO_UTF8(*FatalLine));
	std::fflush(stderr);
	std::abort();
}
