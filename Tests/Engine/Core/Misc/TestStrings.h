#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"

#include <string>
#include <vector>

// Text as UTF-8 standard strings, so assertions print readable values.

inline std::string ToUtf8(const FString& Text)
{
	return std::string(TCHAR_TO_UTF8(*Text));
}

inline std::vector<std::string> ToUtf8(const TArray<FString>& Lines)
{
	std::vector<std::string> Result;
	for (const FString& Line : Lines)
	{
		Result.push_back(ToUtf8(Line));
	}
	return Result;
}

/** UTF-16 text from UTF-8 source text. */
inline FString FromUtf8(const char* Text)
{
	return FString(std::string_view(Text));
}
