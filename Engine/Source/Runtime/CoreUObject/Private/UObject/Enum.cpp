/*
 * Stores an enumeration as an ordered list of names and values and answers lookups between name,
 * value and index. Names may be qualified, as in EMode::Run, and the short form is what follows
 * the last separator. The order counts: searches return the first match, and only the last entry
 * can be the _MAX one.
 */
#include "UObject/Enum.h"

void UEnum::SetEnums(TArray<TPair<FName, int64>>&& InNames, UEnumCppForm::Type InCppForm, bool bAddMaxKeyIfMissing)
{
	Names = MoveTemp(InNames);
	CppForm = InCppForm;
	// For the values 0, 1 and 2 the added entry gets 3. An enumeration that already ends in a _MAX
	// name is left alone.
	if (bAddMaxKeyIfMissing && !ContainsExistingMax())
	{
		const FName MaxName = MaxEnumName();
		Names.Add(TPair<FName, int64>(MaxName, GetMaxEnumValue()));
	}
}

// Narrows the prefix name by name, then cuts it at its last underscore. Mode_Run and Mode_Rest
// share Mode_R, which gives Mode. Red and Green share nothing, so the enumeration's own name is
// used.
FString UEnum::GenerateEnumPrefix() const
{
	FString Prefix;
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		const FString Name = ShortName(Names[Index].Key.ToString());
		if (Index == 0)
		{
			Prefix = Name;
			continue;
		}
		int32 Common = 0;
		while (Common < Prefix.Len() && Common < Name.Len() && Prefix[Common] == Name[Common])
		{
			++Common;
		}
		Prefix = Prefix.Left(Common);
	}
	const int32 Underscore = Prefix.Find(TEXT("_"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return Underscore > 0 ? Prefix.Left(Underscore) : GetName();
}

FName UEnum::MaxEnumName() const
{
	const FString Entry = GenerateEnumPrefix() + TEXT("_MAX");
	// A regular enumeration gets a bare entry such as Mode_MAX; the other forms qualify it, as in
	// EMode::EMode_MAX.
	return FName(CppForm == UEnumCppForm::Regular ? Entry : GetName() + TEXT("::") + Entry);
}

bool UEnum::ContainsExistingMax() const
{
	return Names.Num() > 0 && ShortName(Names.Last().Key.ToString()).EndsWith(TEXT("_MAX"), ESearchCase::CaseSensitive);
}

FString UEnum::ShortName(const FString& FullName)
{
	const int32 Separator = FullName.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return Separator == INDEX_NONE ? FullName : FullName.RightChop(Separator + 2);
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	// An index out of range gives -1, which may also be a real value; test the index where that
	// matters.
	return Names.IsValidIndex(Index) ? Names[Index].Value : int64(INDEX_NONE);
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? ShortName(Names[Index].Key.ToString()) : FString();
}

FName UEnum::GetNameByValue(int64 Value) const
{
	return GetNameByIndex(GetIndexByValue(Value));
}

FString UEnum::GetNameStringByValue(int64 Value) const
{
	return GetNameStringByIndex(GetIndexByValue(Value));
}

// Tries the full names first, then the short ones, so an exact match beats an earlier entry that
// only shares the short name.
int32 UEnum::GetIndexByName(FName InName) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Key == InName)
		{
			return Index;
		}
	}
	const FString Wanted = InName.ToString();
	// A qualified name that failed the first pass is not retried by its short part, since it may
	// belong to another enumeration.
	if (Wanted.Contains(TEXT("::")))
	{
		return INDEX_NONE;
	}
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (ShortName(Names[Index].Key.ToString()) == Wanted)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetValueByName(FName InName) const
{
	const int32 Index = GetIndexByName(InName);
	return Index == INDEX_NONE ? int64(INDEX_NONE) : Names[Index].Value;
}

int64 UEnum::GetValueByNameString(const FString& InName) const
{
	return GetValueByName(FName(InName));
}

// When several names share a value, the first one listed stands for it.
int32 UEnum::GetIndexByValue(int64 Value) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == Value)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int64 UEnum::GetMaxEnumValue() const
{
	if (ContainsExistingMax())
	{
		return Names.Last().Value;
	}
	// One past the largest value; 0 for no values.
	if (Names.Num() == 0)
	{
		return 0;
	}
	// Starts from a real value and not 0, so negative enumerations work: -5 and -3 give -2.
	int64 Max = Names[0].Value;
	for (const TPair<FName, int64>& Entry : Names)
	{
		Max = Entry.Value > Max ? Entry.Value : Max;
	}
	return Max + 1;
}

FText UEnum::GetDisplayNameTextByValue(int64 Value) const
{
	return FText::FromString(GetNameStringByValue(Value));
}

FText UEnum::GetDisplayNameTextByIndex(int32 Index) const
{
	return FText::FromString(GetNameStringByIndex(Index));
}
