#pragma once

#include "CoreTypes.h"

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
}

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
}

/**
 * The C string functions for null-terminated TCHAR strings. Case-insensitive forms fold case as
 * FChar does. Null arguments are treated as empty strings, never dereferenced.
 */
struct CORE_API FCString
{
	static int32 Strlen(const TCHAR* String);
	static int32 Strcmp(const TCHAR* A, const TCHAR* B);
	static int32 Stricmp(const TCHAR* A, const TCHAR* B);
	static int32 Strncmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);
	static int32 Strnicmp(const TCHAR* A, const TCHAR* B, SIZE_T Count);

	/** Copies at most MaxLen - 1 characters and always terminates; returns Dest. */
	static TCHAR* Strncpy(TCHAR* Dest, const TCHAR* Src, int32 MaxLen);

	static const TCHAR* Strstr(const TCHAR* String, const TCHAR* Find);
	static const TCHAR* Stristr(const TCHAR* String, const TCHAR* Find);
	static const TCHAR* Strchr(const TCHAR* String, TCHAR Char);
	static const TCHAR* Strrchr(const TCHAR* String, TCHAR Char);

	/** Leading whitespace, a sign and decimal digits, as C's atoi; 0 if there are none. Saturates. */
	static int32 Atoi(const TCHAR* String);
	static int64 Atoi64(const TCHAR* String);

	/** As C's strtod on the leading part of the string; 0 if it holds no number. */
	static float Atof(const TCHAR* String);
	static double Atod(const TCHAR* String);

	/** As C's strtoll: base 0 reads a 0x or 0 prefix; End, if given, gets the first unread character. */
	static int64 Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base);
	static int32 Strtoi(const TCHAR* Start, TCHAR** End, int32 Base);
	static uint64 Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base);

	/** Whether the whole string is an optionally signed decimal number with at most one point. */
	static bool IsNumeric(const TCHAR* String);

	/** "True", "Yes", "On" (any case) and non-zero numbers are true. */
	static bool ToBool(const TCHAR* String);
};
