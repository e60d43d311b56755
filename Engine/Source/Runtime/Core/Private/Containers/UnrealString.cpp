/*
 * Builds, edits and joins strings held as a zero-terminated array of UTF-16 units. Data is either
 * wholly empty or holds the characters plus one terminator, and code that fills, grows or shrinks
 * it must keep that rule. Constructors and assignment fill it through AssignRange or the UTF-8
 * converter, and additions end in the Append that takes a count. There, in PathAppend and in
 * assignment, a pointer into this same string is copied first, since changing Data could move or
 * overwrite the text.
 */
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

FString::FString(const ANSICHAR* String) : FString(std::string_view(String ? String : "")) {}

FString::FString(const UTF8CHAR* String) : FString(reinterpret_cast<const ANSICHAR*>(String)) {}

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
	if (String >= Data.GetData() && String < Data.GetData() + Data.Num())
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
	// Gives callers a readable terminator even when Data holds nothing, so the result is never
	// null.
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
	// One more than asked, for the terminator.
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
	if (Text >= Data.GetData() && Text < Data.GetData() + Data.Num())
	{
		// The copy lies outside Data, so the nested call takes the normal path. This is what makes
		// appending a string to itself work.
		return Append(FString(Count, Text));
	}
	if (!Data.IsEmpty())
	{
		// Drops the old terminator so the new text follows the last character, and keeps the
		// storage because the append needs it at once.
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
	if (Path >= Data.GetData() && Path < Data.GetData() + Data.Num())
	{
		// Copied before the trimming below changes the text Path points to.
		const FString Copy(Count, Path);
		return PathAppend(*Copy, Copy.Len());
	}
	while (Count > 0 && IsPathSeparator(*Path))
	{
		++Path;
		--Count;
	}
	// Recorded before the separators go, so a root is kept: "/" plus "b" chops to empty, yet gives
	// "/b". "Dir//" plus "/File" gives "Dir/File", and an empty string plus "/File" gives "File".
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
	// An Index equal to the length is allowed and appends.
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
	// Written as Len() - Count because Index + Count could overflow. With length 5 and Count 3,
	// Index may be at most 2.
	if (Count < 0 || Index < 0 || Index > Len() - Count) [[unlikely]]
	{
		CoreArrayRangeOutOfBounds(Index, Count, Len());
	}
	Data.RemoveAt(Index, Count);
	// Only the terminator is left, and an empty string holds none.
	if (Data.Num() == 1)
	{
		Data.Empty();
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
	// Append returns a reference, so without MoveTemp the result would be copied.
	return MoveTemp(Result.Append(A).Append(B));
}

FString operator+(FString&& A, const FString& B)
{
	// Reuses A's storage, so a chain of additions grows one string instead of copying at each
	// step.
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

// Folding case first gives "Abc" and "abc" one hash, as keys compared without regard to case need.
// The multiplication is meant to wrap, which unsigned arithmetic allows.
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
