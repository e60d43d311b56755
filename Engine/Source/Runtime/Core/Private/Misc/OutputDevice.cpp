/*
 * Supplies the default behaviour of a log output device. The Log overloads fill in what the caller
 * left out, Log verbosity or no category, and pass the text to Serialize, where a concrete device
 * does its output.
 */
#include "Misc/OutputDevice.h"

#include "Misc/OutputDeviceHelper.h"

// Drops the time and forwards to the overload without it, so a device that wants timestamps
// overrides this one.
void FOutputDevice::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category, double Time)
{
	Serialize(V, Verbosity, Category);
}

void FOutputDevice::Flush() {}

void FOutputDevice::TearDown() {}

// A device has to override this to declare that other threads may use it.
bool FOutputDevice::CanBeUsedOnAnyThread() const
{
	return false;
}

void FOutputDevice::SetSuppressEventTag(bool bInSuppressEventTag)
{
	bSuppressEventTag = bInSuppressEventTag;
}

bool FOutputDevice::GetSuppressEventTag() const
{
	return bSuppressEventTag;
}

void FOutputDevice::SetAutoEmitLineTerminator(bool bInAutoEmitLineTerminator)
{
	bAutoEmitLineTerminator = bInAutoEmitLineTerminator;
}

bool FOutputDevice::GetAutoEmitLineTerminator() const
{
	return bAutoEmitLineTerminator;
}

void FOutputDevice::Log(const TCHAR* Str)
{
	Serialize(Str, ELogVerbosity::Log, NAME_None);
}

void FOutputDevice::Log(const FString& Str)
{
	Serialize(*Str, ELogVerbosity::Log, NAME_None);
}

void FOutputDevice::Log(ELogVerbosity::Type Verbosity, const FString& Str)
{
	Serialize(*Str, Verbosity, NAME_None);
}

void FOutputDevice::Log(const FName& Category, ELogVerbosity::Type Verbosity, const FString& Str)
{
	Serialize(*Str, Verbosity, Category);
}

FString FOutputDevice::FormatLine(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) const
{
	// With the tag suppressed the text is returned bare, without category or verbosity.
	if (bSuppressEventTag)
	{
		return FString(V);
	}
	return FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V);
}
