/*
 * Builds display texts from strings, names and numbers. An FText holds its string through a shared
 * pointer, and the factories end in the constructor that moves a string into it. Numbers are
 * turned into decimal text first and then grouped with commas by GroupDigits; floating values go
 * through FormatFloating, which rounds to three places. The format is fixed and does not look at a
 * culture.
 */
#include "Internationalization/Text.h"

#include "Misc/Char.h"

#include <cmath>
#include <cstdio>

namespace
{
	/** Inserts ',' between each group of three digits of a plain decimal integer. */
	FString GroupDigits(const FString& Digits)
	{
		// The sign is set aside so that it does not count as a digit; "-123" would otherwise
		// become "-,123".
		const bool bNegative = Digits.StartsWith(u"-");
		const FString Body = bNegative ? Digits.RightChop(1) : Digits;
		FString Result;
		for (int32 Index = 0; Index < Body.Len(); ++Index)
		{
			// A comma goes in wherever a multiple of three digits remains: in "1234567" before
			// index 1 (6 left) and index 4 (3 left), giving "1,234,567". The Index test prevents a
			// leading comma.
			if (Index > 0 && (Body.Len() - Index) % 3 == 0)
			{
				Result.AppendChar(u',');
			}
			Result.AppendChar(Body[Index]);
		}
		return bNegative ? FString(u"-") + Result : Result;
	}

	// For 1234.5 the fixed text "1234.500" splits into "1234" and "500", and the result is
	// "1,234.5". A tie such as 0.0625 scales to 62.5, rounds to 62 and shows as "0.062".
	FString FormatFloating(double Value)
	{
		if (std::isnan(Value))
		{
			return FString(u"NaN");
		}
		// NaN and infinity leave early, since they have no digits to split and group.
		if (std::isinf(Value))
		{
			return FString(Value < 0 ? u"-\u221E" : u"\u221E");
		}
		// Rounds half to even at three places, as the default rounding mode does.
		const double Scaled = std::nearbyint(Value * 1000.0);
		FString Fixed = FString::Printf(u"%.3f", Scaled / 1000.0);
		FString Whole;
		FString Fraction;
		Fixed.Split(u".", &Whole, &Fraction);
		while (!Fraction.IsEmpty() && Fraction[Fraction.Len() - 1] == u'0')
		{
			Fraction.LeftChopInline(1);
		}
		// Small negative values such as -0.0001 round to "-0.000"; the sign is dropped there, but
		// stays for "-0.25".
		if (Whole == u"-0" && Fraction.IsEmpty())
		{
			Whole = u"0";
		}
		FString Result = GroupDigits(Whole);
		return Fraction.IsEmpty() ? Result : Result + u"." + Fraction;
	}
}

// Shares the string of the one empty text instead of allocating another.
FText::FText() : DisplayString(GetEmpty().DisplayString) {}

FText::FText(FString&& String, bool bInCultureInvariant)
    : DisplayString(MakeShared<FString>(MoveTemp(String))), bIsCultureInvariant(bInCultureInvariant)
{
}

const FText& FText::GetEmpty()
{
	// Must use this constructor: the default one calls GetEmpty and would re-enter this
	// initialisation.
	static const FText Empty(FString(), true);
	return Empty;
}

FText FText::FromString(const FString& String)
{
	return FText(FString(String));
}

FText FText::FromString(FString&& String)
{
	return FText(MoveTemp(String));
}

FText FText::FromName(const FName& Name)
{
	return FText(Name.ToString());
}

FText FText::AsCultureInvariant(const FString& String)
{
	return FText(FString(String), true);
}

FText FText::AsNumber(int32 Value)
{
	return AsNumber(static_cast<int64>(Value));
}

FText FText::AsNumber(int64 Value)
{
	return FText(GroupDigits(LexToString(Value)));
}

FText FText::AsNumber(uint32 Value)
{
	return AsNumber(static_cast<uint64>(Value));
}

FText FText::AsNumber(uint64 Value)
{
	return FText(GroupDigits(LexToString(Value)));
}

FText FText::AsNumber(float Value)
{
	// The float widens to double, so both types share the same rounding.
	return FText(FormatFloating(Value));
}

FText FText::AsNumber(double Value)
{
	return FText(FormatFloating(Value));
}

// True for an empty text as well, as the loop then finds nothing to reject.
bool FText::IsEmptyOrWhitespace() const
{
	for (const TCHAR Char : *DisplayString)
	{
		if (!FChar::IsWhitespace(Char))
		{
			return false;
		}
	}
	return true;
}

bool FText::EqualTo(const FText& Other) const
{
	// Compares the characters, not the shared pointers, and leaves the culture-invariant flag out
	// of it.
	return DisplayString->Equals(*Other.DisplayString, ESearchCase::CaseSensitive);
}

bool FText::EqualToCaseIgnored(const FText& Other) const
{
	return DisplayString->Equals(*Other.DisplayString, ESearchCase::IgnoreCase);
}

FString LexToString(const FText& Text)
{
	return Text.ToString();
}
