#pragma once

#include "CoreMinimal.h"

#include <ostream>

// Failed expectations show strings and names as text.
inline void PrintTo(const FString& Value, std::ostream* Os)
{
	*Os << '"' << TCHAR_TO_UTF8(*Value) << '"';
}

inline void PrintTo(const FName& Value, std::ostream* Os)
{
	*Os << TCHAR_TO_UTF8(*Value.ToString());
}
