#pragma once

#include "CoreMinimal.h"

#include <string>

namespace ContentTest
{
	// FString as UTF-8, so that GoogleTest prints it in failures.
	inline std::string Utf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	inline FString Text(const char* Utf8Text)
	{
		return FString(UTF8_TO_TCHAR(Utf8Text));
	}
}
