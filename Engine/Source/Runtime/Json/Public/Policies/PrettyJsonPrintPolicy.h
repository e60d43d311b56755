#pragma once

#include "CoreMinimal.h"

/** Layout for people: one member or element per line, indented with tabs, a space after each colon. */
template <class CharType = TCHAR>
struct TPrettyJsonPrintPolicy
{
	static void WriteLineTerminator(FString& Out) { Out.AppendChar(TEXT('\n')); }

	static void WriteTabs(FString& Out, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Out.AppendChar(TEXT('\t'));
		}
	}

	static void WriteSpace(FString& Out) { Out.AppendChar(TEXT(' ')); }
};
