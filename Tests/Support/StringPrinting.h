#pragma once

#include "CoreMinimal.h"

#include <ostream>

// Lets GoogleTest print engine strings and names in its failure messages.
inline void PrintTo(const FString& String, std::ostream* Stream)
{
	*Stream << '"' << TCHAR_TO_UTF8(*String) << '"';
}

inline void PrintTo(const FName& Name, std::ostream* Stream)
{
	*Stream << TCHAR_TO_UTF8(*Name.ToString());
}
