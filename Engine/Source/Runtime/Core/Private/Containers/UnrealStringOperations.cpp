/*
 * Compares, searches, slices and rewrites strings by plain code-unit loops, with no locale or
 * Unicode normalisation beyond FChar case folding. Find and RangeEquals carry the searching:
 * Split, ParseIntoArray and ReplaceInline walk the text through Find, while the prefix and suffix
 * tests call RangeEquals directly. The slicing methods clamp their arguments to the string, so
 * counts that are too large shorten the result instead of reading outside it. Many const methods
 * return a new string, and several Inline forms are built from them or the other way round.
 */
#include "Containers/UnrealString.h"

#include "Misc/Char.h"

#include <algorithm>

// Comparison, searching, substrings and rewriting of FString.

namespace
{
	int32 LengthOf(const TCHAR* Text)
	{
		return FCString::Strlen(Text);
	}

	// Ignoring case folds both units to lower case one at a time, so a comparison cannot match
	// texts of different lengths.
	bool UnitsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}

	// Reads Count units from both pointers without looking for a terminator, so callers must first
	// make sure that both ranges are that long. A Count of zero yields true.
	bool RangeEquals(const TCHAR* A, const TCHAR* B, int32 Count, ESearchCase::Type SearchCase)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			if (!UnitsEqual(A[Index], B[Index], SearchCase))
			{
				return false;
			}
		}
		return true;
	}
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	// The length test comes first, which also keeps RangeEquals from running past the shorter
	// string.
	return Len() == Other.Len() && RangeEquals(**this, *Other, Len(), SearchCase);
}

bool FString::Equals(const TCHAR* Other, ESearchCase::Type SearchCase) const
{
	// A null pointer compares like an empty string.
	const TCHAR* Safe = Other ? Other : TEXT("");
	const TCHAR* Mine = **this;
	// One pass: the literal's end is found where the comparison reaches it.
	for (int32 Index = 0; Index < Len(); ++Index)
	{
		// Testing for the terminator before comparing stops the loop at the literal's end, so a
		// literal shorter than this string is not read beyond it.
		if (Safe[Index] == TEXT('\0') || !UnitsEqual(Mine[Index], Safe[Index], SearchCase))
		{
			return false;
		}
	}
	// The literal must end here too: "abc" against "abcd" passes the loop but finds 'd' at index 3
	// and returns false.
	return Safe[Len()] == TEXT('\0');
}

// Negative, zero or positive, as this string sorts before, equal to or after Other.
int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other) : FCString::Stricmp(**this, *Other);
}

// Tries RangeEquals at one start index after another, upwards or downwards, and returns the first
// hit or INDEX_NONE. An empty SubStr is not found anywhere, which callers such as ReplaceInline
// rule out beforehand for their own loops.
int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir, int32 StartPosition) const
{
	const int32 SubLength = LengthOf(SubStr);
	const int32 Length = Len();
	if (SubLength == 0 || SubLength > Length)
	{
		return INDEX_NONE;
	}
	if (SearchDir == ESearchDir::FromStart)
	{
		// Negative starts count as zero. A start beyond Length - SubLength leaves the loop without
		// a pass, so callers may resume exactly at the end of the string.
		const int32 First = StartPosition == INDEX_NONE ? 0 : std::max(StartPosition, 0);
		for (int32 Index = First; Index <= Length - SubLength; ++Index)
		{
			if (RangeEquals(**this + Index, SubStr, SubLength, SearchCase))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}
	// From the end, StartPosition is where the match may at most begin before.
	const int32 Last = StartPosition == INDEX_NONE ? Length - SubLength : std::min(StartPosition - SubLength, Length - SubLength);
	// A match has to end at or before StartPosition: for "ab" in "abab" with StartPosition 3, Last
	// is 3 - 2 = 1, so the hit at 2 is passed over and 0 is returned. A negative Last skips the
	// loop.
	for (int32 Index = Last; Index >= 0; --Index)
	{
		if (RangeEquals(**this + Index, SubStr, SubLength, SearchCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

bool FString::FindChar(TCHAR Char, int32& OutIndex) const
{
	OutIndex = Data.Find(Char);
	// Data also stores the terminator behind the text, so a search for the null character can hit
	// index Len(), which is no part of the string.
	if (OutIndex >= Len())
	{
		OutIndex = INDEX_NONE;
	}
	return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Char, int32& OutIndex) const
{
	// Set before the loop so that OutIndex is defined when nothing matches or the string is empty.
	OutIndex = INDEX_NONE;
	for (int32 Index = Len() - 1; Index >= 0; --Index)
	{
		if (Data[Index] == Char)
		{
			OutIndex = Index;
			break;
		}
	}
	return OutIndex != INDEX_NONE;
}

// An empty prefix yields false, and so RemoveFromStart reports false for one as well. The length
// test must precede RangeEquals, which does not check bounds.
bool FString::StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase) const
{
	const int32 PrefixLength = LengthOf(Prefix);
	return PrefixLength > 0 && PrefixLength <= Len() && RangeEquals(**this, Prefix, PrefixLength, SearchCase);
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type SearchCase) const
{
	return StartsWith(*Prefix, SearchCase);
}

bool FString::EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase) const
{
	const int32 SuffixLength = LengthOf(Suffix);
	// The comparison begins SuffixLength units before the end: for "log.txt" and ".txt" that is
	// index 7 - 4 = 3. An empty suffix yields false.
	return SuffixLength > 0 && SuffixLength <= Len() && RangeEquals(**this + Len() - SuffixLength, Suffix, SuffixLength, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	return EndsWith(*Suffix, SearchCase);
}

// Returns whether something was removed; without a match the string stays as it was. At most one
// occurrence goes, so "aab" without "a" becomes "ab".
bool FString::RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase)
{
	if (!StartsWith(Prefix, SearchCase))
	{
		return false;
	}
	RightChopInline(Prefix.Len());
	return true;
}

bool FString::RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase)
{
	if (!EndsWith(Suffix, SearchCase))
	{
		return false;
	}
	LeftChopInline(Suffix.Len());
	return true;
}

FString FString::Left(int32 Count) const
{
	return FString(std::clamp(Count, 0, Len()), **this);
}

FString FString::LeftChop(int32 Count) const
{
	// Chopping more than the length gives an empty string, and a negative Count keeps the whole
	// text.
	return FString(std::clamp(Len() - Count, 0, Len()), **this);
}

FString FString::Right(int32 Count) const
{
	const int32 Kept = std::clamp(Count, 0, Len());
	// Copying starts Kept units before the end: "abcde".Right(2) starts at index 3 and gives "de".
	return FString(Kept, **this + Len() - Kept);
}

FString FString::RightChop(int32 Count) const
{
	const int32 Skipped = std::clamp(Count, 0, Len());
	return FString(Len() - Skipped, **this + Skipped);
}

FString FString::Mid(int32 Start, int32 Count) const
{
	// Computed in 64 bits: Start + Count may pass the int32 range (Count defaults to its maximum).
	const int64 End = std::clamp<int64>(static_cast<int64>(Start) + std::max(Count, 0), 0, Len());
	// First is limited by End, so the length below cannot be negative. A negative Start uses up
	// part of Count: "abcdef".Mid(-2, 5) has End 3 and First 0 and gives "abc", while a Start past
	// the end gives an empty string.
	const int64 First = std::clamp<int64>(Start, 0, End);
	return FString(static_cast<int32>(End - First), **this + First);
}

FString FString::ToUpper() const&
{
	FString Result(*this);
	Result.ToUpperInline();
	return Result;
}

FString FString::ToLower() const&
{
	FString Result(*this);
	Result.ToLowerInline();
	return Result;
}

void FString::ToUpperInline()
{
	for (TCHAR& Char : *this)
	{
		Char = FChar::ToUpper(Char);
	}
}

void FString::ToLowerInline()
{
	for (TCHAR& Char : *this)
	{
		Char = FChar::ToLower(Char);
	}
}

FString FString::TrimStartAndEnd() const&
{
	return TrimStart().TrimEnd();
}

FString FString::TrimStart() const&
{
	int32 First = 0;
	// The bound is tested before the element is read; a string of nothing but whitespace stops at
	// Len() and comes out empty.
	while (First < Len() && FChar::IsWhitespace(Data[First]))
	{
		++First;
	}
	return RightChop(First);
}

FString FString::TrimEnd() const&
{
	int32 End = Len();
	while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
	{
		--End;
	}
	return Left(End);
}

void FString::TrimStartAndEndInline()
{
	*this = TrimStartAndEnd();
}

void FString::TrimStartInline()
{
	*this = TrimStart();
}

void FString::TrimEndInline()
{
	*this = TrimEnd();
}

// Strips one pair of double quotes and leaves inner ones alone. The minimum length of two keeps a
// lone quote from counting as both opening and closing mark; a string of just two quotes becomes
// empty.
FString FString::TrimQuotes(bool* bQuotesRemoved) const
{
	const bool bQuoted = Len() >= 2 && Data[0] == u'"' && Data[Len() - 1] == u'"';
	if (bQuotesRemoved)
	{
		*bQuotesRemoved = bQuoted;
	}
	return bQuoted ? Mid(1, Len() - 2) : *this;
}

FString FString::Reverse() const
{
	FString Result(*this);
	std::reverse(Result.begin(), Result.end());
	return Result;
}

// ChCount is the total width wanted, not the number of spaces to add: "7" padded to 3 gets two
// spaces. Longer strings are returned uncut.
FString FString::LeftPad(int32 ChCount) const
{
	return ChCount > Len() ? ChrN(ChCount - Len(), u' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	return ChCount > Len() ? *this + ChrN(ChCount - Len(), u' ') : *this;
}

// Cuts at the first match in the search direction: "a=b=c" at "=" gives "a" and "b=c" from the
// start, "a=b" and "c" from the end. Either output may be null, and neither is written when the
// separator is missing.
bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir) const
{
	const int32 Index = Find(*InS, SearchCase, SearchDir);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	// Build both parts first: an output may be this very string.
	FString LeftPart = Left(Index);
	FString RightPart = RightChop(Index + InS.Len());
	if (LeftS)
	{
		*LeftS = MoveTemp(LeftPart);
	}
	if (RightS)
	{
		*RightS = MoveTemp(RightPart);
	}
	return true;
}

// Start marks the beginning of the current piece, and each match closes the piece before it.
// "a,,b" split at "," gives "a", "" and "b", or just "a" and "b" with bCullEmpty. Earlier contents
// of OutArray are dropped, and the piece count is returned.
int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	const int32 DelimiterLength = LengthOf(Delimiter);
	OutArray.Reset();
	// Find does not match an empty delimiter, so the whole string becomes a single piece here.
	if (DelimiterLength == 0)
	{
		if (!bCullEmpty || !IsEmpty())
		{
			OutArray.Add(*this);
		}
		return OutArray.Num();
	}
	int32 Start = 0;
	for (int32 Index = Find(Delimiter, ESearchCase::CaseSensitive); Index != INDEX_NONE;
	     Index = Find(Delimiter, ESearchCase::CaseSensitive, ESearchDir::FromStart, Start))
	{
		if (!bCullEmpty || Index > Start)
		{
			OutArray.Add(Mid(Start, Index - Start));
		}
		Start = Index + DelimiterLength;
	}
	// The rest after the last delimiter. Without culling, "a," ends with an empty piece, and an
	// empty string gives one empty piece.
	if (!bCullEmpty || Start < Len())
	{
		OutArray.Add(RightChop(Start));
	}
	return OutArray.Num();
}

// Reduces the different separators to a space and then splits once: "a\tb;c" with ";" as extra
// delimiter becomes "a b c". Without culling, a run of whitespace produces empty pieces.
int32 FString::ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelimiter, bool bCullEmpty) const
{
	FString Normalised(*this);
	for (TCHAR& Char : Normalised)
	{
		if (FChar::IsWhitespace(Char))
		{
			Char = u' ';
		}
	}
	if (ExtraDelimiter && *ExtraDelimiter)
	{
		Normalised.ReplaceInline(ExtraDelimiter, u" ", ESearchCase::CaseSensitive);
	}
	return Normalised.ParseIntoArray(OutArray, u" ", bCullEmpty);
}

int32 FString::ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty) const
{
	// The pair has to go before the single '\r'; otherwise "a\r\nb" would become two breaks with
	// an empty line between them.
	FString Normalised = Replace(u"\r\n", u"\n", ESearchCase::CaseSensitive);
	Normalised.ReplaceCharInline(u'\r', u'\n', ESearchCase::CaseSensitive);
	return Normalised.ParseIntoArray(OutArray, u"\n", bCullEmpty);
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase) const&
{
	FString Result(*this);
	Result.ReplaceInline(From, To, SearchCase);
	return Result;
}

// Builds the new text in Result while Find keeps scanning the unchanged original, and returns the
// number of replacements. Inserted text is therefore not searched again: replacing "a" by "aa" in
// "aaa" ends after 3 steps with six letters.
int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase)
{
	const int32 FromLength = LengthOf(From);
	if (FromLength == 0 || IsEmpty())
	{
		return 0;
	}
	// From and To may point into this string; keep copies while it is rebuilt.
	const FString FromCopy(From);
	const FString ToCopy(To);
	FString Result;
	int32 Replaced = 0;
	int32 Start = 0;
	for (int32 Index = Find(*FromCopy, SearchCase); Index != INDEX_NONE; Index = Find(*FromCopy, SearchCase, ESearchDir::FromStart, Start))
	{
		Result.Append(**this + Start, Index - Start);
		Result.Append(ToCopy);
		// Resuming behind the match keeps matches from overlapping: "aa" is found once in "aaa",
		// and the last 'a' is copied as the tail.
		Start = Index + FromLength;
		++Replaced;
	}
	// With no match Result is still empty, so assigning it would wipe the string.
	if (Replaced > 0)
	{
		Result.Append(**this + Start, Len() - Start);
		*this = MoveTemp(Result);
	}
	return Replaced;
}

void FString::ReplaceCharInline(TCHAR From, TCHAR To, ESearchCase::Type SearchCase)
{
	for (TCHAR& Char : *this)
	{
		if (UnitsEqual(Char, From, SearchCase))
		{
			Char = To;
		}
	}
}
