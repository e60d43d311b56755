#pragma once

#include "CoreMinimal.h"

// Reading and writing the text forms of property values. Readers never look past the
// terminating zero and return where they stopped.
namespace UE::PropertyText
{
	const TCHAR* SkipWhitespace(const TCHAR* Buffer);
	// Whitespace, ',', '(', ')', '=', '"' or the end: where a bare word stops.
	bool IsWordDelimiter(TCHAR Char);
	// A bare word; empty when Buffer starts at a delimiter.
	const TCHAR* ReadWord(const TCHAR* Buffer, FString& OutWord);
	// "quoted text" with \" \\ \n \r \t escapes, or bare text up to ',' or ')' (trailing blanks
	// dropped). Null when a quote is not closed.
	const TCHAR* ReadString(const TCHAR* Buffer, FString& OutString);
	void AppendQuoted(FString& Out, const FString& Value);

	// The shortest text that reads back as the same value, always with a fractional part: "1.0", "0.1".
	FString FormatFloat(float Value);
	FString FormatDouble(double Value);
	bool ParseFloat(const FString& Word, float& OutValue);
	bool ParseDouble(const FString& Word, double& OutValue);
	// Decimal, or hexadecimal after 0x; out-of-range text fails.
	bool ParseSigned(const FString& Word, int64& OutValue);
	bool ParseUnsigned(const FString& Word, uint64& OutValue);

	// The text at At, shortened, for messages: "'abc…'" or "the end of the text".
	FString Excerpt(const TCHAR* At);
}
