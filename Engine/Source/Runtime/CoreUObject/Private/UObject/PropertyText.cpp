/*
 * Reads and writes the text form of property values: words, strings and numbers. The readers take
 * a position in zero-terminated text and return the place where they stopped, so calls can be
 * chained; a quoted string without an end gives null. Numbers are converted with std::to_chars and
 * std::from_chars, which ignore the locale, and a word counts as a number only if all of it was
 * used.
 */
#include "PropertyText.h"

#include <charconv>
#include <string>

namespace UE::PropertyText
{
	static bool IsBlank(TCHAR Char)
	{
		return Char == TEXT(' ') || Char == TEXT('\t') || Char == TEXT('\r') || Char == TEXT('\n');
	}

	const TCHAR* SkipWhitespace(const TCHAR* Buffer)
	{
		// The terminating zero is not blank, so the loop stops at the end of the text.
		while (IsBlank(*Buffer))
		{
			++Buffer;
		}
		return Buffer;
	}

	bool IsWordDelimiter(TCHAR Char)
	{
		// The terminating zero is a delimiter too, which keeps ReadWord from running past the end.
		return Char == 0 || IsBlank(Char) || Char == TEXT(',') || Char == TEXT('(') || Char == TEXT(')') || Char == TEXT('=') ||
		       Char == TEXT('"');
	}

	// From "X=1" this reads "X" and returns the position of '='. If the text starts with a
	// delimiter, the word is empty and the position unchanged.
	const TCHAR* ReadWord(const TCHAR* Buffer, FString& OutWord)
	{
		OutWord.Reset();
		while (!IsWordDelimiter(*Buffer))
		{
			OutWord.AppendChar(*Buffer++);
		}
		return Buffer;
	}

	static TCHAR Unescape(TCHAR Char)
	{
		switch (Char)
		{
			case TEXT('n'):
				return TEXT('\n');
			case TEXT('r'):
				return TEXT('\r');
			case TEXT('t'):
				return TEXT('\t');
			default:
				// Other characters stand for themselves, which is what turns an escaped quote or
				// backslash back into the plain character.
				return Char;
		}
	}

	static const TCHAR* ReadQuoted(const TCHAR* Buffer, FString& OutString)
	{
		++Buffer;
		while (*Buffer && *Buffer != TEXT('"'))
		{
			if (*Buffer == TEXT('\\'))
			{
				++Buffer;
				// A backslash at the very end has nothing to escape; stopping here avoids stepping
				// over the terminator.
				if (!*Buffer)
				{
					return nullptr;
				}
				OutString.AppendChar(Unescape(*Buffer++));
				continue;
			}
			OutString.AppendChar(*Buffer++);
		}
		return *Buffer == TEXT('"') ? Buffer + 1 : nullptr;
	}

	const TCHAR* ReadString(const TCHAR* Buffer, FString& OutString)
	{
		OutString.Reset();
		if (*Buffer == TEXT('"'))
		{
			return ReadQuoted(Buffer, OutString);
		}
		// Unquoted text may contain spaces and '=': "Big Door ,X=1" gives "Big Door", with the
		// space before the comma trimmed, and stops at the comma.
		while (*Buffer && *Buffer != TEXT(',') && *Buffer != TEXT(')'))
		{
			OutString.AppendChar(*Buffer++);
		}
		OutString.TrimEndInline();
		return Buffer;
	}

	// Escapes the characters that would end or alter a quoted string, in the forms ReadQuoted
	// undoes. A new escape has to be added to Unescape as well.
	void AppendQuoted(FString& Out, const FString& Value)
	{
		Out.AppendChar(TEXT('"'));
		for (TCHAR Char : Value)
		{
			switch (Char)
			{
				case TEXT('"'):
					Out.Append(TEXT("\\\""));
					break;
				case TEXT('\\'):
					Out.Append(TEXT("\\\\"));
					break;
				case TEXT('\n'):
					Out.Append(TEXT("\\n"));
					break;
				case TEXT('\r'):
					Out.Append(TEXT("\\r"));
					break;
				case TEXT('\t'):
					Out.Append(TEXT("\\t"));
					break;
				default:
					Out.AppendChar(Char);
			}
		}
		Out.AppendChar(TEXT('"'));
	}

	static FString FromAscii(const char* Begin, const char* End)
	{
		FString Result;
		for (const char* Char = Begin; Char < End; ++Char)
		{
			Result.AppendChar(TCHAR(*Char));
		}
		return Result;
	}

	template <typename T>
	static FString FormatShortest(T Value)
	{
		char Buffer[512];
		// Writes the fewest digits that read back as the same value, without an exponent. The
		// longest results are those of tiny doubles, about 340 characters at most, so 512 is
		// enough.
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::fixed);
		FString Text = FromAscii(Buffer, Result.ptr);
		bool bHasDigits = false;
		bool bHasPoint = false;
		for (const char* Char = Buffer; Char < Result.ptr; ++Char)
		{
			bHasDigits |= (*Char >= '0' && *Char <= '9');
			bHasPoint |= *Char == '.';
		}
		// A whole number such as "5" becomes "5.0", while "inf" and "nan" contain no digits and
		// stay as they are.
		if (bHasDigits && !bHasPoint)
		{
			Text.Append(TEXT(".0"));
		}
		return Text;
	}

	FString FormatFloat(float Value)
	{
		return FormatShortest(Value);
	}

	FString FormatDouble(double Value)
	{
		return FormatShortest(Value);
	}

	// The word as ASCII; false when it holds anything else.
	static bool ToAscii(const FString& Word, std::string& Out)
	{
		Out.clear();
		for (TCHAR Char : Word)
		{
			if (Char <= 0 || Char > 127)
			{
				return false;
			}
			Out.push_back(char(Char));
		}
		// An empty word fails as well, which is why callers may read Text[0] after success.
		return !Out.empty();
	}

	static void StripFloatSuffixAndPlus(std::string& Text)
	{
		// "1.5f" becomes "1.5". The character before the suffix must be a digit or a point, so the
		// 'f' of "inf" is kept.
		if (Text.size() > 1 && (Text.back() == 'f' || Text.back() == 'F'))
		{
			const char Before = Text[Text.size() - 2];
			if ((Before >= '0' && Before <= '9') || Before == '.')
			{
				Text.pop_back();
			}
		}
		// std::from_chars does not accept a leading plus.
		if (!Text.empty() && Text.front() == '+')
		{
			Text.erase(0, 1);
		}
	}

	template <typename T>
	static bool ParseFloating(const FString& Word, T& OutValue)
	{
		std::string Text;
		if (!ToAscii(Word, Text))
		{
			return false;
		}
		StripFloatSuffixAndPlus(Text);
		const char* End = Text.data() + Text.size();
		const std::from_chars_result Result = std::from_chars(Text.data(), End, OutValue, std::chars_format::general);
		// "1.5x" fails because reading stops at the 'x', and a value out of range fails through
		// the error code.
		return Result.ec == std::errc() && Result.ptr == End;
	}

	bool ParseFloat(const FString& Word, float& OutValue)
	{
		return ParseFloating(Word, OutValue);
	}

	bool ParseDouble(const FString& Word, double& OutValue)
	{
		return ParseFloating(Word, OutValue);
	}

	template <typename T>
	static bool ParseIntegerText(const std::string& Text, std::size_t Start, T& OutValue)
	{
		int Base = 10;
		// std::from_chars takes no "0x" prefix, so it is skipped here. A bare "0x" is too short
		// for this branch, is read as decimal and fails at the 'x'.
		if (Text.size() > Start + 2 && Text[Start] == '0' && (Text[Start + 1] == 'x' || Text[Start + 1] == 'X'))
		{
			Base = 16;
			Start += 2;
		}
		const char* End = Text.data() + Text.size();
		const std::from_chars_result Result = std::from_chars(Text.data() + Start, End, OutValue, Base);
		return Result.ec == std::errc() && Result.ptr == End;
	}

	bool ParseSigned(const FString& Word, int64& OutValue)
	{
		std::string Text;
		if (!ToAscii(Word, Text))
		{
			return false;
		}
		if (Text[0] == '-')
		{
			uint64 Magnitude = 0;
			// The digits are read as unsigned, so a second minus is refused. The limit is one
			// above INT64_MAX because the negative range reaches one further.
			if (!ParseIntegerText(Text, 1, Magnitude) || Magnitude > uint64(INT64_MAX) + 1)
			{
				return false;
			}
			// A magnitude of 9223372036854775808 does not fit in int64, so INT64_MIN is given
			// directly instead of by negation.
			OutValue = Magnitude == uint64(INT64_MAX) + 1 ? INT64_MIN : -int64(Magnitude);
			return true;
		}
		uint64 Magnitude = 0;
		if (!ParseIntegerText(Text, Text[0] == '+' ? 1 : 0, Magnitude) || Magnitude > uint64(INT64_MAX))
		{
			return false;
		}
		OutValue = int64(Magnitude);
		return true;
	}

	bool ParseUnsigned(const FString& Word, uint64& OutValue)
	{
		std::string Text;
		// Even "-0" is refused.
		if (!ToAscii(Word, Text) || Text[0] == '-')
		{
			return false;
		}
		return ParseIntegerText(Text, Text[0] == '+' ? 1 : 0, OutValue);
	}

	FString Excerpt(const TCHAR* At)
	{
		if (!At || !*At)
		{
			return TEXT("the end of the text");
		}
		FString Result(TEXT("'"));
		int32 Count = 0;
		while (At[Count] && Count < 24)
		{
			Result.AppendChar(At[Count]);
			++Count;
		}
		// At[Count] is not zero only when the text goes on after 24 characters, so a text of
		// exactly 24 is shown without the dots.
		Result.Append(At[Count] ? TEXT("...'") : TEXT("'"));
		return Result;
	}
}
