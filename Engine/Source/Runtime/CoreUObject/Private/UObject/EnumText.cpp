/*
 * Converts enum values to text and back for the byte and enum properties, preferring short names
 * and falling back to numbers.
 */
#include "EnumText.h"

#include "PropertyText.h"
#include "UObject/Enum.h"

namespace
{
	// The hidden last entry counts the values; no object holds it, so text never names it.
	bool IsHiddenMax(const UEnum* Enum, int32 Index)
	{
		// An empty enumeration has NumEnums() - 1 equal to -1, the same as INDEX_NONE, hence the
		// first test.
		return Index != INDEX_NONE && Index == Enum->NumEnums() - 1 && Enum->ContainsExistingMax();
	}
}

namespace UE::PropertyText
{
	FString ExportEnumValue(const UEnum* Enum, int64 Value)
	{
		const int32 Index = Enum->GetIndexByValue(Value);
		return Index == INDEX_NONE ? FString::Printf(TEXT("%lld"), (long long)Value) : Enum->GetNameStringByIndex(Index);
	}

	bool ParseEnumValue(const UEnum* Enum, const FString& Word, int64& OutValue)
	{
		if (Word.IsEmpty())
		{
			return false;
		}
		const int32 Index = Enum->GetIndexByName(FName(Word));
		if (Index != INDEX_NONE)
		{
			OutValue = Enum->GetValueByIndex(Index);
			// The value may be set even when the result is false, so callers must use it only on
			// success.
			return !IsHiddenMax(Enum, Index);
		}
		int64 Number = 0;
		// A number must match a listed value and is refused for the hidden entry, just like its
		// name.
		if (ParseSigned(Word, Number) && Enum->IsValidEnumValue(Number) && !IsHiddenMax(Enum, Enum->GetIndexByValue(Number)))
		{
			OutValue = Number;
			return true;
		}
		return false;
	}
}
