#pragma once

#include "CoreTypes.h"

class FString;

namespace ELogVerbosity
{
	/**
	 * How important a log message is. A category writes a message when the message's verbosity is at
	 * or below the category's: Fatal is the most important, VeryVerbose the least.
	 */
	enum Type : uint8
	{
		NoLogging = 0,
		Fatal,
		Error,
		Warning,
		Display,
		Log,
		Verbose,
		VeryVerbose,
		All = VeryVerbose,
		NumVerbosity,
		VerbosityMask = 0xf,
		SetColor = 0x40,
		BreakOnLog = 0x80
	};
}

/** The verbosity's name as written in log lines and settings ("Warning", "VeryVerbose", ...). */
CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);

/**
 * Parses a verbosity name, ignoring case; "Off" and "None" mean NoLogging. Anything else gives
 * NoLogging too, so callers that must tell the two apart use TryParseLogVerbosityFromString.
 */
CORE_API ELogVerbosity::Type ParseLogVerbosityFromString(const FString& String);

/** As ParseLogVerbosityFromString; false when String names no verbosity. */
CORE_API bool TryParseLogVerbosityFromString(const FString& String, ELogVerbosity::Type& OutVerbosity);
