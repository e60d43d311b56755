#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

/** The engine's form of a log line. */
struct CORE_API FOutputDeviceHelper
{
	/**
	 * "Category: Verbosity: Message"; the verbosity word is left out for Log ("LogTemp: Message")
	 * and the category for NAME_None. No line terminator.
	 */
	static FString FormatLogLine(ELogVerbosity::Type Verbosity, const FName& Category, const TCHAR* Message = nullptr);
};
