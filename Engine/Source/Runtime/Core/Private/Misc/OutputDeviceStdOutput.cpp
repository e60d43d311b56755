#include "Misc/OutputDeviceStdOutput.h"

#include "Misc/ScopeLock.h"

#include <cstdio>

void FOutputDeviceStdOutput::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	FString Line = FormatLine(V, Verbosity, Category);
	if (GetAutoEmitLineTerminator())
	{
		Line += TEXT("\n");
	}
	const FTCHARToUTF8 Utf8(*Line);
	FScopeLock ScopeLock(&Lock);
	std::fwrite(Utf8.Get(), 1, static_cast<size_t>(Utf8.Length()), stdout);
	// Flushed per line: a crash must not swallow the messages that led to it.
	std::fflush(stdout);
}

void FOutputDeviceStdOutput::Flush()
{
	FScopeLock ScopeLock(&Lock);
	std::fflush(stdout);
}

bool FOutputDeviceStdOutput::CanBeUsedOnAnyThread() const
{
	return true;
}
