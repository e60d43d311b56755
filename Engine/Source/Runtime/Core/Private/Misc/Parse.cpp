/*
 * Finds "Key=value" entries and dash switches in a command line or similar text. FindValueStart
 * locates the position just after Match, the FString overload of Value reads the text there, and
 * the numeric, FName and Bool readers convert that text. When Match is not found they return false
 * and leave the output as it was, so a caller can preset a default. Nothing is kept between calls.
 */
#include "Misc/Parse.h"

#include <cstdlib>
#include <string>

namespace
{
	TCHAR ToLowerAscii(TCHAR Char)
	{
		// Folds ASCII letters only; other characters must match exactly.
		return (Char >= TEXT('A') && Char <= TEXT('Z')) ? static_cast<TCHAR>(Char - TEXT('A') + TEXT('a')) : Char;
	}

	bool IsIdentifierChar(TCHAR Char)
	{
		return (Char >= TEXT('a') && Char <= TEXT('z')) || (Char >= TEXT('A') && Char <= TEXT('Z')) ||
		       (Char >= TEXT('0') && Char <= TEXT('9')) || Char == TEXT('_');
	}

	bool IsWhitespace(TCHAR Char)
	{
		return Char == TEXT(' ') || Char == TEXT('\t') || Char == TEXT('\r') || Char == TEXT('\n');
	}

	bool MatchesAt(const TCHAR* Position, const TCHAR* Match)
	{
		for (; *Match; ++Position, ++Match)
		{
			// If Position ends first, its terminating zero differs from the Match character, so
			// the loop stops before reading past the end.
			if (ToLowerAscii(*Position) != ToLowerAscii(*Match))
			{
				return false;
			}
		}
		return true;
	}

	/** The first occurrence of Match outside quotes that does not continue an identifier. */
	const TCHAR* FindMatch(const TCHAR* Stream, const TCHAR* Match)
	{
		if (!Stream || !Match || !*Match)
		{
			return nullptr;
		}
		bool bInQuotes = false;
		for (const TCHAR* Position = Stream; *Position; ++Position)
		{
			if (*Position == TEXT('"'))
			{
				bInQuotes = !bInQuotes;
				continue;
			}
			// "Map=" is not found inside "GameMap=x", because the preceding 'e' continues an
			// identifier. In "-Map=x" the dash is a boundary.
			const bool bAtBoundary = Position == Stream || !IsIdentifierChar(Position[-1]);
			if (!bInQuotes && bAtBoundary && MatchesAt(Position, Match))
			{
				return Position;
			}
		}
		return nullptr;
	}

	const TCHAR* FindValueStart(const TCHAR* Stream, const TCHAR* Match)
	{
		const TCHAR* Found = FindMatch(Stream, Match);
		if (!Found)
		{
			return nullptr;
		}
		// Steps over the matched text. Match normally includes the '=': "Port=" in "-Port=7777"
		// leaves Found at the first 7.
		while (*Match)
		{
			++Found;
			++Match;
		}
		return Found;
	}

	bool ReadNumberText(const TCHAR* Stream, const TCHAR* Match, std::string& OutText)
	{
		FString Text;
		// Going through the text overload lets a number be quoted too, as in Port="80".
		if (!FParse::Value(Stream, Match, Text))
		{
			return false;
		}
		OutText = TCHAR_TO_UTF8(*Text);
		return true;
	}
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
	const TCHAR* Start = FindValueStart(Stream, Match);
	if (!Start)
	{
		return false;
	}
	Value.Empty();
	// A quoted value may hold spaces, commas and parentheses. The quotes are left out, and an
	// unclosed quote runs to the end of the text.
	if (*Start == TEXT('"'))
	{
		for (const TCHAR* Char = Start + 1; *Char && *Char != TEXT('"'); ++Char)
		{
			Value.AppendChar(*Char);
		}
		return true;
	}
	// If whitespace or the end follows Match directly, the value is empty but still counts as
	// found.
	for (const TCHAR* Char = Start; *Char && !IsWhitespace(*Char); ++Char)
	{
		if (bShouldStopOnSeparator && (*Char == TEXT(',') || *Char == TEXT(')')))
		{
			break;
		}
		Value.AppendChar(*Char);
	}
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value)
{
	std::string Text;
	if (!ReadNumberText(Stream, Match, Text))
	{
		return false;
	}
	// Conversion stops at the first character that is not a digit: "12abc" gives 12, and "abc"
	// gives 0 while still returning true.
	Value = static_cast<int32>(std::strtol(Text.c_str(), nullptr, 10));
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value)
{
	std::string Text;
	if (!ReadNumberText(Stream, Match, Text))
	{
		return false;
	}
	Value = static_cast<uint32>(std::strtoul(Text.c_str(), nullptr, 10));
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int64& Value)
{
	std::string Text;
	if (!ReadNumberText(Stream, Match, Text))
	{
		return false;
	}
	// Values outside the 64-bit range are clamped to its nearest limit by strtoll.
	Value = static_cast<int64>(std::strtoll(Text.c_str(), nullptr, 10));
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
	std::string Text;
	if (!ReadNumberText(Stream, Match, Text))
	{
		return false;
	}
	// Accepts fractions and exponents: "1.5e3" gives 1500.
	Value = std::strtof(Text.c_str(), nullptr);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value)
{
	std::string Text;
	if (!ReadNumberText(Stream, Match, Text))
	{
		return false;
	}
	Value = std::strtod(Text.c_str(), nullptr);
	return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name)
{
	FString Text;
	if (!Value(Stream, Match, Text))
	{
		return false;
	}
	Name = FName(*Text);
	return true;
}

bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
	FString Text;
	if (!Value(Stream, Match, Text))
	{
		return false;
	}
	static const TCHAR* const TrueWords[] = {TEXT("1"), TEXT("true"), TEXT("yes"), TEXT("on")};
	static const TCHAR* const FalseWords[] = {TEXT("0"), TEXT("false"), TEXT("no"), TEXT("off")};
	// The whole value must equal one of the words, in any case. Anything else, such as "maybe",
	// returns false with OnOff unchanged, just like a missing key.
	for (const TCHAR* Word : TrueWords)
	{
		if (Text.Equals(Word, ESearchCase::IgnoreCase))
		{
			OnOff = true;
			return true;
		}
	}
	for (const TCHAR* Word : FalseWords)
	{
		if (Text.Equals(Word, ESearchCase::IgnoreCase))
		{
			OnOff = false;
			return true;
		}
	}
	return false;
}

bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
	if (!Stream || !Param || !*Param)
	{
		return false;
	}
	bool bInQuotes = false;
	for (const TCHAR* Position = Stream; *Position; ++Position)
	{
		if (*Position == TEXT('"'))
		{
			bInQuotes = !bInQuotes;
			continue;
		}
		// A dash inside a word does not start a switch, so "a-log" does not contain the switch
		// "log".
		const bool bStartsWord = Position == Stream || IsWhitespace(Position[-1]);
		const bool bHasDash = *Position == TEXT('-') || *Position == TEXT('/');
		if (bInQuotes || !bStartsWord || !bHasDash || !MatchesAt(Position + 1, Param))
		{
			continue;
		}
		const TCHAR* After = Position + 1;
		for (const TCHAR* Char = Param; *Char; ++Char)
		{
			++After;
		}
		// The switch must end here: "log" matches "-log" but neither "-logfile" nor "-log=1".
		// After such a near miss the scan goes on, so a later "-log" is still found.
		if (*After == 0 || IsWhitespace(*After))
		{
			return true;
		}
	}
	return false;
}
