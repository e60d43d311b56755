#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "UObject/UnrealNames.h"

/**
 * An interned, case-insensitive name. Names that differ only in case are the same name and keep
 * the spelling with which the first of them was made. Copying and comparing are integer
 * operations; the name table behind them is shared by all threads and never shrinks. The empty
 * string and "None" are NAME_None.
 */
class CORE_API FName
{
public:
	FName() = default;

	FName(EName Name) : Index(static_cast<uint32>(Name)) {}

	FName(const TCHAR* Name);
	FName(const ANSICHAR* Name);
	FName(const FString& Name);

	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	FString GetPlainNameString() const { return ToString(); }
	/** Appends the name to Out, without a separator. */
	void AppendString(FString& Out) const;

	bool IsNone() const { return Index == NAME_None; }
	bool IsValid() const { return true; }
	uint32 GetComparisonIndex() const { return Index; }
	int32 GetNumber() const { return 0; }

	bool operator==(const FName& Other) const { return Index == Other.Index; }
	bool operator!=(const FName& Other) const { return Index != Other.Index; }
	bool operator==(EName Other) const { return Index == static_cast<uint32>(Other); }
	bool operator!=(EName Other) const { return Index != static_cast<uint32>(Other); }
	/** Compares with text, ignoring case, without adding the text to the name table. */
	bool operator==(const TCHAR* Other) const;
	bool operator!=(const TCHAR* Other) const { return !(*this == Other); }

	/** Alphabetical order, ignoring case: negative, zero or positive. */
	int32 Compare(const FName& Other) const;
	/** Alphabetical order, ignoring case. */
	bool LexicalLess(const FName& Other) const { return Compare(Other) < 0; }
	/** An order that is fast and stable within one run, but not alphabetical. */
	bool FastLess(const FName& Other) const { return Index < Other.Index; }

	/** As in the engine, < orders names alphabetically. */
	bool operator<(const FName& Other) const { return LexicalLess(Other); }

	/** Finds an existing name without adding one; NAME_None if the table has no such name. */
	static FName FindName(const TCHAR* Name);

private:
	uint32 Index = NAME_None;
};

inline uint32 GetTypeHash(const FName& Name)
{
	return Name.GetComparisonIndex();
}

/** Orders names alphabetically, for sorting. */
struct FNameLexicalLess
{
	bool operator()(const FName& A, const FName& B) const { return A.LexicalLess(B); }
};

/** Orders names by table index: fast, stable within a run, not alphabetical. */
struct FNameFastLess
{
	bool operator()(const FName& A, const FName& B) const { return A.FastLess(B); }
};

CORE_API FString LexToString(const FName& Name);
CORE_API void LexFromString(FName& OutName, const TCHAR* Buffer);
