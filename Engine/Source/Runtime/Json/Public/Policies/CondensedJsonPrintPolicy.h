#pragma once

#include "CoreMinimal.h"

/** Layout for machines: no whitespace at all. */
template <class CharType = TCHAR>
struct TCondensedJsonPrintPolicy
{
	static void WriteLineTerminator(FString&) {}
	static void WriteTabs(FString&, int32) {}
	static void WriteSpace(FString&) {}
};
