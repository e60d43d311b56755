/*
 * Converts between numbers and JSON text through to_chars and from_chars, which ignore the locale.
 * On output, whole floating values of moderate size take the integer path and the rest the
 * shortest form. On input, a grammar check runs on the original string first, and only text that
 * passes is narrowed to char and parsed.
 */
#include "JsonNumberFormat.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace
{
	// Below this every whole double is exact and so is its integer text.
	constexpr double ExactIntegerLimit = 9007199254740992.0;

	bool IsPrintableAsInteger(double Number)
	{
		// The limit is exclusive and also keeps the later cast to int64 in range. Comparing with
		// the truncated value rejects fractions: 3.0 passes, 3.5 does not.
		return std::isfinite(Number) && std::fabs(Number) < ExactIntegerLimit && std::trunc(Number) == Number;
	}

	FString AsciiToString(const char* Begin, const char* End)
	{
		FString Result;
		Result.Reserve(static_cast<int32>(End - Begin));
		for (const char* Char = Begin; Char != End; ++Char)
		{
			Result.AppendChar(static_cast<TCHAR>(*Char));
		}
		return Result;
	}

	/** Any number in to_chars' shortest form, which reads back to the same value. */
	template <typename NumberType>
	FString CharsText(NumberType Number)
	{
		// The longest results, 24 characters for a double and 20 for a 64-bit integer, fit with
		// room to spare. to_chars writes no terminating zero, so the returned end pointer gives
		// the length.
		char Buffer[64];
		const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Number);
		return AsciiToString(Buffer, Result.ptr);
	}

	template <typename FloatType>
	FString ShortestText(FloatType Number)
	{
		if (IsPrintableAsInteger(static_cast<double>(Number)))
		{
			return CharsText(static_cast<int64>(Number));
		}
		// Must keep the caller's type: 0.1f widened to double first would print as
		// 0.10000000149011612.
		return CharsText(Number);
	}

	bool IsDigit(TCHAR Char)
	{
		return Char >= u'0' && Char <= u'9';
	}

	/** Skips the digits at Index; returns how many there were. */
	int32 SkipDigits(const FString& Text, int32& Index)
	{
		const int32 Start = Index;
		while (Index < Text.Len() && IsDigit(Text[Index]))
		{
			++Index;
		}
		return Index - Start;
	}

	// Looser than JSON's own grammar: a leading '+' is allowed, and digits on one side of the dot
	// are enough, so "5." and ".5" pass while "." and "1e" fail.
	bool IsDecimalNumber(const FString& Text)
	{
		int32 Index = 0;
		if (Index < Text.Len() && (Text[Index] == u'+' || Text[Index] == u'-'))
		{
			++Index;
		}
		int32 Digits = SkipDigits(Text, Index);
		if (Index < Text.Len() && Text[Index] == u'.')
		{
			++Index;
			Digits += SkipDigits(Text, Index);
		}
		if (Digits == 0)
		{
			return false;
		}
		if (Index < Text.Len() && (Text[Index] == u'e' || Text[Index] == u'E'))
		{
			++Index;
			if (Index < Text.Len() && (Text[Index] == u'+' || Text[Index] == u'-'))
			{
				++Index;
			}
			if (SkipDigits(Text, Index) == 0)
			{
				return false;
			}
		}
		return Index == Text.Len();
	}
}

FString FJsonNumberFormat::ToText(double Number)
{
	return ShortestText(Number);
}

FString FJsonNumberFormat::ToText(float Number)
{
	return ShortestText(Number);
}

FString FJsonNumberFormat::ToText(int64 Number)
{
	return CharsText(Number);
}

FString FJsonNumberFormat::ToText(uint64 Number)
{
	return CharsText(Number);
}

bool FJsonNumberFormat::TryParse(const FString& Text, double& OutNumber)
{
	if (!IsDecimalNumber(Text))
	{
		return false;
	}
	// Only ASCII is left, and from_chars takes no leading '+'.
	std::string Ascii;
	Ascii.reserve(static_cast<size_t>(Text.Len()));
	// Reading Text[0] relies on the check above, which has already refused empty text.
	for (int32 Index = Text[0] == u'+' ? 1 : 0; Index < Text.Len(); ++Index)
	{
		Ascii.push_back(static_cast<char>(Text[Index]));
	}
	double Number = 0.0;
	const std::from_chars_result Result = std::from_chars(Ascii.data(), Ascii.data() + Ascii.size(), Number);
	if (Result.ec != std::errc() || Result.ptr != Ascii.data() + Ascii.size() || !std::isfinite(Number))
	{
		return false;
	}
	// Assigned only on success, so a failed parse leaves the caller's number as it was.
	OutNumber = Number;
	return true;
}
