#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "UObject/NameTypes.h"

/**
 * Reads values out of command lines and command strings such as "-Port=7777 -Map=\"A B\" -NoSound".
 * Matching ignores case and skips text inside double quotes. A match must start the stream or
 * follow a character that is neither a letter, a digit nor '_', so "Map=" does not match "-MiniMap=".
 */
struct CORE_API FParse
{
	/**
	 * The text after Match: up to the closing quote when it starts with '"', otherwise up to the
	 * next whitespace (or ',' or ')' when bShouldStopOnSeparator). False when Match is absent.
	 */
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);

	/** The number after Match, as C's atoi/atof read it (0 when no digits follow). */
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, int64& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
	static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name);

	/** Reads 1/0, true/false, yes/no, on/off after Match. False when Match is absent or the word is none of these. */
	static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);

	/** True when "-Param" or "/Param" stands as a word of its own. */
	static bool Param(const TCHAR* Stream, const TCHAR* Param);
};
