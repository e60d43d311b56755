#pragma once

#include "CoreMinimal.h"

/** Layout for machines: no whitespace at all. */
template <class CharType = TCHAR>
struct TCondensedJsonPrintPolicy
{
	static void WriteLineTerminator(FString& Out) {}
	static void WriteTabs(FString& Out, int32 Count) {}
	static void WriteSpace(FString& Out) {}
};
