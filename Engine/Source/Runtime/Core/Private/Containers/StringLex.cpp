/*
 * Converts numbers, booleans and strings to text and back. LexFromString hands the text to the
 * FCString parsers and has no way to report failure, while LexTryParseString returns false and
 * leaves OutValue alone unless it accepts the whole text. The numeric try versions narrow to ASCII
 * first so that the C library can parse, and the int32 and float ones go through the wider type.
 * SanitizeFloat gives the short decimal form that LexToString uses.
 */
#include "Containers/UnrealString.h"

#include "Misc/Char.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace
{
	template <typename IntType>
	void ParseInteger(IntType& OutValue, const TCHAR* Buffer)
	{
		// Narrower types keep only the low bits: 300 read into a uint8 becomes 44, with no error.
		const int64 Value = FCString::Atoi64(Buffer);
		OutValue = static_cast<IntType>(Value);
	}

	/** The ASCII copy of Buffer, or false if it holds anything else. */
	bool NarrowAll(const TCHAR* Buffer, std::string& Out)
	{
		for (const TCHAR* Char = Buffer ? Buffer : u""; *Char; ++Char)
		{
			if (*Char >= 0x80)
			{
				return false;
			}
			Out.push_back(static_cast<char>(*Char));
		}
		// Empty text is refused because strtoll and strtod would stop at its end and seem to
		// succeed, and leading whitespace because they would skip it. A null Buffer leaves Out
		// empty, so Buffer[0] is not reached.
		return !Out.empty() && !FChar::IsWhitespace(Buffer[0]);
	}
}

FString LexToString(int64 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(uint64 Value)
{
	return FString(std::to_string(Value));
}

FString LexToString(float Value)
{
	return FString::SanitizeFloat(Value);
}

FString LexToString(double Value)
{
	return FString::SanitizeFloat(Value);
}

FString LexToString(bool Value)
{
	return Value ? FString(u"true") : FString(u"false");
}

FString LexToString(const TCHAR* Value)
{
	return FString(Value);
}

const FString& LexToString(const FString& Value)
{
	// Returns the argument itself, so the result lives only as long as Value does.
	return Value;
}

void LexFromString(int8& OutValue, const TCHAR* Buffer)
{
	ParseInteger(OutValue, Buffer);
}

void LexFromString(int16& OutValue, const TCHAR* Buffer)
{
	ParseInteger(OutValue, Buffer);
}

void LexFromString(int32& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi(Buffer);
}

void LexFromString(int64& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atoi64(Buffer);
}

void LexFromString(uint8& OutValue, const TCHAR* Buffer)
{
	ParseInteger(OutValue, Buffer);
}

void LexFromString(uint16& OutValue, const TCHAR* Buffer)
{
	ParseInteger(OutValue, Buffer);
}

void LexFromString(uint32& OutValue, const TCHAR* Buffer)
{
	ParseInteger(OutValue, Buffer);
}

void LexFromString(uint64& OutValue, const TCHAR* Buffer)
{
	// Parsed as unsigned, since values above the int64 maximum would not fit through Atoi64.
	OutValue = FCString::Strtoui64(Buffer, nullptr, 10);
}

void LexFromString(float& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atof(Buffer);
}

void LexFromString(double& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::Atod(Buffer);
}

void LexFromString(bool& OutValue, const TCHAR* Buffer)
{
	OutValue = FCString::ToBool(Buffer);
}

void LexFromString(FString& OutValue, const TCHAR* Buffer)
{
	OutValue = Buffer;
}

bool LexTryParseString(int64& OutValue, const TCHAR* Buffer)
{
	std::string Narrow;
	if (!NarrowAll(Buffer, Narrow))
	{
		return false;
	}
	char* End = nullptr;
	// strtoll sets errno on overflow but never clears it, so an old ERANGE would otherwise reject
	// good input.
	errno = 0;
	const long long Value = std::strtoll(Narrow.c_str(), &End, 10);
	if (*End != '\0' || errno == ERANGE)
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool LexTryParseString(int32& OutValue, const TCHAR* Buffer)
{
	int64 Wide = 0;
	if (!LexTryParseString(Wide, Buffer) || Wide < std::numeric_limits<int32>::min() || Wide > std::numeric_limits<int32>::max())
	{
		return false;
	}
	OutValue = static_cast<int32>(Wide);
	return true;
}

bool LexTryParseString(double& OutValue, const TCHAR* Buffer)
{
	std::string Narrow;
	if (!NarrowAll(Buffer, Narrow))
	{
		return false;
	}
	char* End = nullptr;
	const double Value = std::strtod(Narrow.c_str(), &End);
	if (*End != '\0')
	{
		return false;
	}
	OutValue = Value;
	return true;
}

bool LexTryParseString(float& OutValue, const TCHAR* Buffer)
{
	double Wide = 0.0;
	if (!LexTryParseString(Wide, Buffer))
	{
		return false;
	}
	OutValue = static_cast<float>(Wide);
	return true;
}

bool LexTryParseString(bool& OutValue, const TCHAR* Buffer)
{
	const FString Text(Buffer);
	if (Text == u"true" || Text == u"yes" || Text == u"on" || Text == u"1")
	{
		OutValue = true;
		return true;
	}
	if (Text == u"false" || Text == u"no" || Text == u"off" || Text == u"0")
	{
		OutValue = false;
		return true;
	}
	return false;
}

FString FString::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
	// Handled first, because nan and inf print without the decimal point that the trimming below
	// works from.
	if (std::isnan(Value))
	{
		return FString(u"nan");
	}
	if (std::isinf(Value))
	{
		return FString(Value < 0 ? u"-inf" : u"inf");
	}
	// Six places, as %f gives, then trailing zeros dropped down to the minimum kept.
	const int32 MinDigits = std::max(MinFractionalDigits, 0);
	FString Result = Printf(u"%f", Value);
	// With a minimum of 1, 1.5 starts as "1.500000" and is cut to "1.5", and 2.0 to "2.0". With a
	// minimum of 0, 2.0 loses its dot too and gives "2".
	const int32 Dot = Result.Find(u".", ESearchCase::CaseSensitive);
	int32 End = Result.Len();
	while (End > Dot + 1 + MinDigits && Result[End - 1] == u'0')
	{
		--End;
	}
	Result.LeftInline(End == Dot + 1 ? Dot : End);
	if (MinDigits > 6)
	{
		Result += ChrN(MinDigits - 6, u'0');
	}
	// Tested on the rounded text: "-0.0" strips to "-" and loses its sign, "-0.5" strips to "-5"
	// and keeps it.
	if (Result.StartsWith(u"-") && Result.Replace(u"0", u"").Replace(u".", u"") == u"-")
	{
		// Negative zero, or a tiny negative value that rounds to it, shows without a sign.
		Result.RightChopInline(1);
	}
	return Result;
}
