/*
 * Tests and maps one code unit at a time by fixed ranges, without a locale or tables, and being
 * constexpr it also works in constant expressions. The alphabetic tests build on the two case
 * tests, so they share the same Latin-1 limits.
 */
#pragma once

#include "CoreTypes.h"

/**
 * Classification and case mapping of single UTF-16 code units. Case mapping covers ASCII and the
 * Latin-1 letters, which is what the engine's case-insensitive comparisons rely on.
 */
struct FChar
{
	/* 0xD7 is the multiplication sign, which sits among the capital letters. */
	static constexpr bool IsUpper(TCHAR Char) { return (Char >= u'A' && Char <= u'Z') || (Char >= 0xC0 && Char <= 0xDE && Char != 0xD7); }

	/* Includes 0xDF and 0xFF, which ToUpper leaves unchanged because their capitals lie outside
	   Latin-1. */
	static constexpr bool IsLower(TCHAR Char) { return (Char >= u'a' && Char <= u'z') || (Char >= 0xDF && Char <= 0xFF && Char != 0xF7); }

	static constexpr TCHAR ToUpper(TCHAR Char)
	{
		/* Starts at 0xE0 and skips 0xF7, the division sign. */
		if ((Char >= u'a' && Char <= u'z') || (Char >= 0xE0 && Char <= 0xFE && Char != 0xF7))
		{
			return static_cast<TCHAR>(Char - 32);
		}
		return Char;
	}

	static constexpr TCHAR ToLower(TCHAR Char)
	{
		if ((Char >= u'A' && Char <= u'Z') || (Char >= 0xC0 && Char <= 0xDE && Char != 0xD7))
		{
			/* Both ranges keep the cases 32 apart: 0xC0 becomes 0xE0, as 'A' (65) becomes 'a'
			   (97). */
			return static_cast<TCHAR>(Char + 32);
		}
		return Char;
	}

	static constexpr bool IsAlpha(TCHAR Char) { return IsUpper(Char) || IsLower(Char); }
	static constexpr bool IsDigit(TCHAR Char) { return Char >= u'0' && Char <= u'9'; }
	static constexpr bool IsAlnum(TCHAR Char) { return IsAlpha(Char) || IsDigit(Char); }
	static constexpr bool IsOctDigit(TCHAR Char) { return Char >= u'0' && Char <= u'7'; }

	static constexpr bool IsHexDigit(TCHAR Char)
	{
		return IsDigit(Char) || (Char >= u'a' && Char <= u'f') || (Char >= u'A' && Char <= u'F');
	}

	static constexpr bool IsPunct(TCHAR Char)
	{
		/* The four ASCII runs around the digits and letters. */
		return (Char >= u'!' && Char <= u'/') || (Char >= u':' && Char <= u'@') || (Char >= u'[' && Char <= u'`') ||
		       (Char >= u'{' && Char <= u'~');
	}

	static constexpr bool IsWhitespace(TCHAR Char)
	{
		return Char == u' ' || Char == u'\t' || Char == u'\n' || Char == u'\r' || Char == u'\v' || Char == u'\f' || Char == 0xA0 ||
		       Char == 0x2028 || Char == 0x2029 || Char == 0x3000 || Char == 0xFEFF || (Char >= 0x2000 && Char <= 0x200A);
	}

	static constexpr bool IsLinebreak(TCHAR Char)
	{
		return Char == u'\n' || Char == u'\r' || Char == u'\v' || Char == u'\f' || Char == 0x85 || Char == 0x2028 || Char == 0x2029;
	}

	/** The value of a decimal digit; other characters give 0. */
	static constexpr int32 ConvertCharDigitToInt(TCHAR Char) { return IsDigit(Char) ? Char - u'0' : 0; }
};
