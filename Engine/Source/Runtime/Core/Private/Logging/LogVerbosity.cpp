/*
 * Converts log verbosity levels to names and back through one shared table, scanned from the top
 * in both directions.
 */
#include "Logging/LogVerbosity.h"

#include "Containers/UnrealString.h"

namespace
{
	struct FVerbosityName
	{
		ELogVerbosity::Type Verbosity;
		const TCHAR* Name;
	};

	// Order matters: ToString returns the first name whose level matches, so NoLogging must stay
	// above its aliases Off and None, which serve parsing.
	constexpr FVerbosityName VerbosityNames[] = {
	    {ELogVerbosity::NoLogging, TEXT("NoLogging")},
	    {ELogVerbosity::Fatal, TEXT("Fatal")},
	    {ELogVerbosity::Error, TEXT("Error")},
	    {ELogVerbosity::Warning, TEXT("Warning")},
	    {ELogVerbosity::Display, TEXT("Display")},
	    {ELogVerbosity::Log, TEXT("Log")},
	    {ELogVerbosity::Verbose, TEXT("Verbose")},
	    {ELogVerbosity::VeryVerbose, TEXT("VeryVerbose")},
	    {ELogVerbosity::All, TEXT("All")},
	    {ELogVerbosity::NoLogging, TEXT("Off")},
	    {ELogVerbosity::NoLogging, TEXT("None")},
	};
}

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	// Drops the bits outside the level mask, so extra flags in the value don't prevent a match.
	const int32 Level = Verbosity & ELogVerbosity::VerbosityMask;
	for (const FVerbosityName& Entry : VerbosityNames)
	{
		if (Entry.Verbosity == Level)
		{
			return Entry.Name;
		}
	}
	return TEXT("UnknownVerbosity");
}

// Ignores case and surrounding whitespace; on failure OutVerbosity keeps the caller's value.
bool TryParseLogVerbosityFromString(const FString& String, ELogVerbosity::Type& OutVerbosity)
{
	const FString Trimmed = String.TrimStartAndEnd();
	for (const FVerbosityName& Entry : VerbosityNames)
	{
		if (Trimmed.Equals(Entry.Name, ESearchCase::IgnoreCase))
		{
			OutVerbosity = Entry.Verbosity;
			return true;
		}
	}
	return false;
}

ELogVerbosity::Type ParseLogVerbosityFromString(const FString& String)
{
	ELogVerbosity::Type Verbosity = ELogVerbosity::NoLogging;
	// The result can be ignored because a failed parse leaves NoLogging in place; callers can't
	// tell "Off" from an unknown name here.
	TryParseLogVerbosityFromString(String, Verbosity);
	return Verbosity;
}
