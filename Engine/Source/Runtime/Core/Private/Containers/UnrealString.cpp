#include "Containers/UnrealString.h"

#include "Containers/StringConv.h"
#include "Misc/Char.h"
#include "Templates/TypeHash.h"

#include <cstring>

namespace
{
	const TCHAR EmptyString[] = {0};

	int32 LengthOf(const TCHAR* Text)
	{
		return FCString::Strlen(Text);
	}

	bool UnitsEqual(TCHAR A, TCHAR B, ESearchCase::Type SearchCase)
	{
		return SearchCase == ESearchCase::CaseSensitive ? A == B : FChar::ToLower(A) == FChar::ToLower(B);
	}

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

	bool IsPathSeparator(TCHAR Char)
	{
		return Char == u'/' || Char == u'\\';
	}
}

FString::FString(const TCHAR* String)
{
	AssignRange(String, LengthOf(String));
}

FString::FString(int32 Count, const TCHAR* String)
{
	CoreArrayCheckCount(Count);
	AssignRange(String, String ? Count : 0);
}

FString::FString(const ANSICHAR* String)
	: FString(std::string_view(String ? String : ""))
{
}

FString::FString(const UTF8CHAR* String)
	: FString(reinterpret_cast<const ANSICHAR*>(String))
{
}

FString::FString(std::string_view Utf8)
{
	StringConv::Utf8ToTchar(Utf8.data(), static_cast<int32>(Utf8.size()), Data);
	if (!Data.IsEmpty())
	{
		Data.Add(0);
	}
}

FString::FString(std::u16string_view String)
{
	AssignRange(String.data(), static_cast<int32>(String.size()));
}

FString& FString::operator=(const TCHAR* String)
{
	if (String >= Data.begin() && String < Data.end())
	{
		// Assigning from inside this string: copy before the storage is reused.
		return *this = FString(String);
	}
	AssignRange(String, LengthOf(String));
	return *this;
}

void FString::AssignRange(const TCHAR* Text, int32 Count)
{
	Data.Reset(Count > 0 ? Count + 1 : 0);
	if (Count > 0)
	{
		Data.Append(Text, Count);
		Data.Add(0);
	}
}

const TCHAR* FString::operator*() const
{
	return Data.Num() > 0 ? Data.GetData() : EmptyString;
}

TCHAR& FString::operator[](int32 Index)
{
	if (!IsValidIndex(Index)) [[unlikely]]
	{
		CoreArrayIndexOutOfBounds(Index, Len());
	}
	return Data[Index];
}

const TCHAR& FString::operator[](int32 Index) const
{
	if (!IsValidIndex(Index)) [[unlikely]]
	{
		CoreArrayIndexOutOfBounds(Index, Len());
	}
	return Data[Index];
}

void FString::Empty(int32 Slack)
{
	Data.Empty(Slack > 0 ? Slack + 1 : 0);
}

void FString::Reset(int32 NewReservedSize)
{
	Data.Reset(NewReservedSize > 0 ? NewReservedSize + 1 : 0);
}

void FString::Reserve(int32 CharacterCount)
{
	Data.Reserve(CharacterCount > 0 ? CharacterCount + 1 : 0);
}

FString& FString::Append(const FString& Text)
{
	return Append(*Text, Text.Len());
}

FString& FString::Append(const TCHAR* Text)
{
	return Append(Text, LengthOf(Text));
}

FString& FString::Append(const TCHAR* Text, int32 Count)
{
	CoreArrayCheckCount(Count);
	if (!Text || Count == 0)
	{
		return *this;
	}
	if (Text >= Data.begin() && Text < Data.end())
	{
		return Append(FString(Count, Text));
	}
	if (!Data.IsEmpty())
	{
		Data.Pop(EAllowShrinking::No);
	}
	Data.Append(Text, Count);
	Data.Add(0);
	return *this;
}

FString& FString::AppendChar(TCHAR Char)
{
	return Append(&Char, 1);
}

FString& FString::AppendInt(int32 Number)
{
	return Append(FromInt(Number));
}

FString& FString::PathAppend(const TCHAR* Path, int32 Count)
{
	if (Count <= 0)
	{
		return *this;
	}
	if (Path >= Data.begin() && Path < Data.end())
	{
		const FString Copy(Count, Path);
		return PathAppend(*Copy, Copy.Len());
	}
	while (Count > 0 && IsPathSeparator(*Path))
	{
		++Path;
		--Count;
	}
	const bool bHadText = !IsEmpty();
	while (!IsEmpty() && IsPathSeparator(Data[Len() - 1]))
	{
		LeftChopInline(1);
	}
	if (bHadText)
	{
		AppendChar(u'/');
	}
	return Append(Path, Count);
}

FString& FString::operator/=(const TCHAR* Path)
{
	return PathAppend(Path, LengthOf(Path));
}

void FString::InsertAt(int32 Index, TCHAR Char)
{
	InsertAt(Index, Chr(Char));
}

void FString::InsertAt(int32 Index, const FString& Text)
{
	if (Index < 0 || Index > Len()) [[unlikely]]
	{
		CoreArrayIndexOutOfBounds(Index, Len());
	}
	if (Text.IsEmpty())
	{
		return;
	}
	*this = Left(Index) + Text + RightChop(Index);
}

void FString::RemoveAt(int32 Index, int32 Count)
{
	if (Count < 0 || Index < 0 || Index > Len() - Count) [[unlikely]]
	{
		CoreArrayRangeOutOfBounds(Index, Count, Len());
	}
	Data.RemoveAt(Index, Count);
	if (Data.Num() == 1)
	{
		Data.Empty();
	}
}

bool FString::Equals(const FString& Other, ESearchCase::Type SearchCase) const
{
	return Len() == Other.Len() && RangeEquals(**this, *Other, Len(), SearchCase);
}

int32 FString::Compare(const FString& Other, ESearchCase::Type SearchCase) const
{
	return SearchCase == ESearchCase::CaseSensitive ? FCString::Strcmp(**this, *Other)
													: FCString::Stricmp(**this, *Other);
}

int32 FString::Find(const TCHAR* SubStr, ESearchCase::Type SearchCase, ESearchDir::Type SearchDir,
	int32 StartPosition) const
{
	const int32 SubLength = LengthOf(SubStr);
	const int32 Length = Len();
	if (SubLength == 0 || SubLength > Length)
	{
		return INDEX_NONE;
	}
	if (SearchDir == ESearchDir::FromStart)
	{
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
	const int32 Last = StartPosition == INDEX_NONE ? Length - SubLength
												   : std::min(StartPosition - SubLength, Length - SubLength);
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
	if (OutIndex >= Len())
	{
		OutIndex = INDEX_NONE;
	}
	return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Char, int32& OutIndex) const
{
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
	return SuffixLength > 0 && SuffixLength <= Len()
		&& RangeEquals(**this + Len() - SuffixLength, Suffix, SuffixLength, SearchCase);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type SearchCase) const
{
	return EndsWith(*Suffix, SearchCase);
}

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
	return FString(std::clamp(Len() - Count, 0, Len()), **this);
}

FString FString::Right(int32 Count) const
{
	const int32 Kept = std::clamp(Count, 0, Len());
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

FString FString::LeftPad(int32 ChCount) const
{
	return ChCount > Len() ? ChrN(ChCount - Len(), u' ') + *this : *this;
}

FString FString::RightPad(int32 ChCount) const
{
	return ChCount > Len() ? *this + ChrN(ChCount - Len(), u' ') : *this;
}

bool FString::Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase,
	ESearchDir::Type SearchDir) const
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

int32 FString::ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty) const
{
	const int32 DelimiterLength = LengthOf(Delimiter);
	OutArray.Reset();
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
	if (!bCullEmpty || Start < Len())
	{
		OutArray.Add(RightChop(Start));
	}
	return OutArray.Num();
}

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
	for (int32 Index = Find(*FromCopy, SearchCase); Index != INDEX_NONE;
		 Index = Find(*FromCopy, SearchCase, ESearchDir::FromStart, Start))
	{
		Result.Append(**this + Start, Index - Start);
		Result.Append(ToCopy);
		Start = Index + FromLength;
		++Replaced;
	}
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

bool FString::IsNumeric() const
{
	return FCString::IsNumeric(**this);
}

bool FString::ToBool() const
{
	return FCString::ToBool(**this);
}

FString FString::FromInt(int32 Number)
{
	return LexToString(Number);
}

FString FString::Chr(TCHAR Char)
{
	return FString(1, &Char);
}

FString FString::ChrN(int32 Count, TCHAR Char)
{
	FString Result;
	if (Count > 0)
	{
		Result.Data.Init(Char, Count);
		Result.Data.Add(0);
	}
	return Result;
}

FString operator+(const FString& A, const FString& B)
{
	FString Result;
	Result.Reserve(A.Len() + B.Len());
	return MoveTemp(Result.Append(A).Append(B));
}

FString operator+(FString&& A, const FString& B)
{
	return MoveTemp(A.Append(B));
}

FString operator+(const FString& A, const TCHAR* B)
{
	FString Result(A);
	return MoveTemp(Result.Append(B));
}

FString operator+(FString&& A, const TCHAR* B)
{
	return MoveTemp(A.Append(B));
}

FString operator+(const TCHAR* A, const FString& B)
{
	FString Result(A);
	return MoveTemp(Result.Append(B));
}

FString operator/(const FString& A, const FString& B)
{
	FString Result(A);
	return MoveTemp(Result /= B);
}

FString operator/(const FString& A, const TCHAR* B)
{
	FString Result(A);
	return MoveTemp(Result /= B);
}

FString operator/(const TCHAR* A, const FString& B)
{
	FString Result(A);
	return MoveTemp(Result /= B);
}

uint32 GetTypeHash(const FString& String)
{
	// FNV-1a over case-folded code units.
	uint32 Hash = 2166136261u;
	for (const TCHAR Char : String)
	{
		Hash = (Hash ^ FChar::ToLower(Char)) * 16777619u;
	}
	return Hash;
}
