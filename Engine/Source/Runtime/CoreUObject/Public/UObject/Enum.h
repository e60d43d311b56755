#pragma once

#include "UObject/UField.h"

// A reflected enumeration. Enumerators are named as scripts see them: "EName::Value" for an enum
// class or namespaced enum, the bare name for a plain one; the short name drops "EName::".
class COREUOBJECT_API UEnum : public UField
{
	DECLARE_INTRINSIC_CLASS(UEnum, UField)

public:
	UEnum() = default;

	// Adds the engine's hidden last entry, one past the largest value, unless an entry ending in
	// "_MAX" is there already.
	void SetEnums(TArray<TPair<FName, int64>>&& InNames, UEnumCppForm::Type InCppForm, bool bAddMaxKeyIfMissing = true);
	UEnumCppForm::Type GetCppForm() const { return CppForm; }

	// Counts the hidden last entry.
	int32 NumEnums() const { return Names.Num(); }
	FName GetNameByIndex(int32 Index) const;
	int64 GetValueByIndex(int32 Index) const;
	FString GetNameStringByIndex(int32 Index) const;
	FName GetNameByValue(int64 Value) const;
	FString GetNameStringByValue(int64 Value) const;
	// Takes the full or the short name; INDEX_NONE when neither matches.
	int64 GetValueByName(FName InName) const;
	int64 GetValueByNameString(const FString& InName) const;
	int32 GetIndexByName(FName InName) const;
	int32 GetIndexByValue(int64 Value) const;
	bool IsValidEnumValue(int64 Value) const { return GetIndexByValue(Value) != INDEX_NONE; }
	// The largest value, the hidden last entry's where there is one.
	int64 GetMaxEnumValue() const;
	// The last entry is the hidden "<Prefix>_MAX": see GenerateEnumPrefix.
	bool ContainsExistingMax() const;
	// The enumerators' common prefix up to its last '_' ("ECC" for ECC_WorldStatic, ECC_Pawn), or
	// the enumeration's name when they share none.
	FString GenerateEnumPrefix() const;
	// The short name: display names are not kept.
	FText GetDisplayNameTextByValue(int64 Value) const;
	FText GetDisplayNameTextByIndex(int32 Index) const;

	// The C++ type, "EWeatherCondition".
	FString CppType;

private:
	static FString ShortName(const FString& FullName);
	// "Prefix_MAX", qualified with the enumeration's name unless its enumerators are plain.
	FName MaxEnumName() const;

	TArray<TPair<FName, int64>> Names;
	UEnumCppForm::Type CppForm = UEnumCppForm::Regular;
};

// The engine's name for the reflected enumeration of a native enum.
template <typename T>
UEnum* StaticEnum();
