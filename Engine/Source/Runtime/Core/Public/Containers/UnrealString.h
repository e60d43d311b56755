#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/PrintfArgs.h"
#include "Containers/StringConv.h"
#include "Misc/CString.h"
#include "Templates/UnrealTemplate.h"

#include <string_view>
#include <type_traits>

/**
 * A growable string of UTF-16 code units (TCHAR). *String gives a null-terminated pointer that is
 * never null. Len() counts code units. As in the engine, ==, != and < ignore case; use Equals or
 * Compare with ESearchCase::CaseSensitive for exact comparison. Character indices are checked: a
 * bad index is a fatal error; substring functions clamp their ranges instead.
 */
class CORE_API FString
{
public:
	using ElementType = TCHAR;

	FString() = default;
	FString(const FString&) = default;
	FString(FString&&) noexcept = default;
	FString& operator=(const FString&) = default;
	FString& operator=(FString&&) noexcept = default;

	FString(const TCHAR* String);
	FString(int32 Count, const TCHAR* String);
	/** UTF-8 text; invalid sequences become U+FFFD. */
	FString(const ANSICHAR* String);
	FString(const UTF8CHAR* String);
	explicit FString(std::string_view Utf8);
	explicit FString(std::u16string_view String);

	FString& operator=(const TCHAR* String);

	// Access

	const TCHAR* operator*() const;
	TCHAR& operator[](int32 Index);
	const TCHAR& operator[](int32 Index) const;
	TArray<TCHAR>& GetCharArray() { return Data; }
	const TArray<TCHAR>& GetCharArray() const { return Data; }
	int32 Len() const { return Data.Num() > 0 ? Data.Num() - 1 : 0; }
	bool IsEmpty() const { return Len() == 0; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Len(); }
	SIZE_T GetAllocatedSize() const { return Data.GetAllocatedSize(); }

	// Storage

	void Empty(int32 Slack = 0);
	void Reset(int32 NewReservedSize = 0);
	void Reserve(int32 CharacterCount);
	void Shrink() { Data.Shrink(); }

	// Appending

	FString& Append(const FString& Text);
	FString& Append(const TCHAR* Text);
	FString& Append(const TCHAR* Text, int32 Count);
	FString& AppendChar(TCHAR Char);
	FString& AppendChars(const TCHAR* Text, int32 Count) { return Append(Text, Count); }
	FString& AppendInt(int32 Number);
	FString& operator+=(const FString& Text) { return Append(Text); }
	FString& operator+=(const TCHAR* Text) { return Append(Text); }
	FString& operator+=(TCHAR Char) { return AppendChar(Char); }

	/** Appends Path after exactly one '/', whatever separators the two sides already have. */
	FString& PathAppend(const TCHAR* Path, int32 Count);
	FString& operator/=(const FString& Path) { return PathAppend(*Path, Path.Len()); }
	FString& operator/=(const TCHAR* Path);

	void InsertAt(int32 Index, TCHAR Char);
	void InsertAt(int32 Index, const FString& Text);
	void RemoveAt(int32 Index, int32 Count = 1);

	// Comparison

	bool Equals(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	// Without making a string of Other: parsers compare every word with literals.
	bool Equals(const TCHAR* Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;
	/** Negative, zero or positive as this string sorts before, with or after Other. */
	int32 Compare(const FString& Other, ESearchCase::Type SearchCase = ESearchCase::CaseSensitive) const;

	// Searching

	/** The index of the first (or last) occurrence of SubStr, or INDEX_NONE. StartPosition bounds the search. */
	int32 Find(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
	           ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const;
	int32 Find(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
	           ESearchDir::Type SearchDir = ESearchDir::FromStart, int32 StartPosition = INDEX_NONE) const
	{
		return Find(*SubStr, SearchCase, SearchDir, StartPosition);
	}

	bool Contains(const TCHAR* SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
	              ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	bool Contains(const FString& SubStr, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
	              ESearchDir::Type SearchDir = ESearchDir::FromStart) const
	{
		return Find(*SubStr, SearchCase, SearchDir) != INDEX_NONE;
	}

	bool FindChar(TCHAR Char, int32& OutIndex) const;
	bool FindLastChar(TCHAR Char, int32& OutIndex) const;
	bool StartsWith(const TCHAR* Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool StartsWith(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const TCHAR* Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool EndsWith(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const;
	bool RemoveFromStart(const FString& Prefix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	bool RemoveFromEnd(const FString& Suffix, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	// Substrings: counts and positions outside the string are clamped to it.

	FString Left(int32 Count) const;
	FString LeftChop(int32 Count) const;
	FString Right(int32 Count) const;
	FString RightChop(int32 Count) const;
	FString Mid(int32 Start, int32 Count = 0x7fffffff) const;
	void LeftInline(int32 Count) { *this = Left(Count); }
	void LeftChopInline(int32 Count) { *this = LeftChop(Count); }
	void RightInline(int32 Count) { *this = Right(Count); }
	void RightChopInline(int32 Count) { *this = RightChop(Count); }
	void MidInline(int32 Start, int32 Count = 0x7fffffff) { *this = Mid(Start, Count); }

	// Transformations

	FString ToUpper() const&;
	FString ToLower() const&;
	void ToUpperInline();
	void ToLowerInline();
	FString TrimStartAndEnd() const&;
	FString TrimStart() const&;
	FString TrimEnd() const&;
	void TrimStartAndEndInline();
	void TrimStartInline();
	void TrimEndInline();
	/** Removes one pair of surrounding double quotes; bQuotesRemoved tells whether there were any. */
	FString TrimQuotes(bool* bQuotesRemoved = nullptr) const;
	FString Reverse() const;
	FString LeftPad(int32 ChCount) const;
	FString RightPad(int32 ChCount) const;

	/** Splits at the first (or last) occurrence of InS; false, leaving the outputs alone, if none. */
	bool Split(const FString& InS, FString* LeftS, FString* RightS, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase,
	           ESearchDir::Type SearchDir = ESearchDir::FromStart) const;

	/** Splits at every Delimiter into OutArray (replacing its contents); returns the number of parts. */
	int32 ParseIntoArray(TArray<FString>& OutArray, const TCHAR* Delimiter, bool bCullEmpty = true) const;
	int32 ParseIntoArrayWS(TArray<FString>& OutArray, const TCHAR* ExtraDelimiter = nullptr, bool bCullEmpty = true) const;
	int32 ParseIntoArrayLines(TArray<FString>& OutArray, bool bCullEmpty = true) const;

	/** A copy with every From replaced by To. */
	FString Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase) const&;
	/** Replaces every From with To in place; returns how many were replaced. */
	int32 ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);
	void ReplaceCharInline(TCHAR From, TCHAR To, ESearchCase::Type SearchCase = ESearchCase::IgnoreCase);

	// Numbers

	bool IsNumeric() const;
	bool ToBool() const;
	static FString FromInt(int32 Number);
	/** The shortest decimal form with at least MinFractionalDigits digits after the point: 1.0, 0.5, -3.25. */
	static FString SanitizeFloat(double Value, int32 MinFractionalDigits = 1);

	static FString Chr(TCHAR Char);
	static FString ChrN(int32 Count, TCHAR Char);

	/**
	 * printf-style formatting. %s takes a TCHAR string (*String; an FString or a UTF-8 string also
	 * works); every argument is passed with its type, so a mismatch prints something sensible
	 * instead of reading the wrong bytes. %n is never written.
	 */
	template <typename... ArgTypes>
	static FString Printf(const TCHAR* Format, const ArgTypes&... Args)
	{
		const UE::Core::FPrintfArg Packed[] = {UE::Core::MakePrintfArg(Args)..., UE::Core::FPrintfArg()};
		return FormatPrintf(Format, Packed, static_cast<int32>(sizeof...(Args)));
	}

	template <typename RangeType>
	static FString Join(const RangeType& Range, const TCHAR* Separator)
	{
		FString Result;
		bool bFirst = true;
		for (const auto& Element : Range)
		{
			if (!bFirst)
			{
				Result += Separator;
			}
			bFirst = false;
			Result += Element;
		}
		return Result;
	}

	static FString FormatPrintf(const TCHAR* Format, const UE::Core::FPrintfArg* Args, int32 NumArgs);

	// Operators. == and != ignore case, as in the engine.

	friend FString operator+(const FString& A, const FString& B);
	friend FString operator+(FString&& A, const FString& B);
	friend FString operator+(const FString& A, const TCHAR* B);
	friend FString operator+(FString&& A, const TCHAR* B);
	friend FString operator+(const TCHAR* A, const FString& B);
	friend FString operator/(const FString& A, const FString& B);
	friend FString operator/(const FString& A, const TCHAR* B);
	friend FString operator/(const TCHAR* A, const FString& B);

	friend bool operator==(const FString& A, const FString& B) { return A.Equals(B, ESearchCase::IgnoreCase); }
	friend bool operator==(const FString& A, const TCHAR* B) { return FCString::Stricmp(*A, B) == 0; }
	friend bool operator==(const TCHAR* A, const FString& B) { return FCString::Stricmp(A, *B) == 0; }
	friend bool operator!=(const FString& A, const FString& B) { return !(A == B); }
	friend bool operator!=(const FString& A, const TCHAR* B) { return !(A == B); }
	friend bool operator!=(const TCHAR* A, const FString& B) { return !(A == B); }
	friend bool operator<(const FString& A, const FString& B) { return A.Compare(B, ESearchCase::IgnoreCase) < 0; }

	// Iteration over code units, for range-for.

	TCHAR* begin() { return Data.GetData(); }
	TCHAR* end() { return Data.GetData() + Len(); }
	const TCHAR* begin() const { return Data.GetData(); }
	const TCHAR* end() const { return Data.GetData() + Len(); }

private:
	void AssignRange(const TCHAR* Text, int32 Count);

	/** Characters, then a terminating zero; no storage at all when empty. */
	TArray<TCHAR> Data;
};

/** Case-insensitive, to agree with ==. */
CORE_API uint32 GetTypeHash(const FString& String);

#include "Containers/StringLex.h"
