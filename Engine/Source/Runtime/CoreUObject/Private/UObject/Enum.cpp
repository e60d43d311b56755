#include "UObject/Enum.h"

void UEnum::SetEnums(TArray<TPair<FName, int64>>&& InNames, UEnumCppForm::Type InCppForm)
{
	Names = MoveTemp(InNames);
	CppForm = InCppForm;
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
	int64 Max = 0;
	for (const TPair<FName, int64>& Entry : Names)
	{
		Max = Entry.Value > Max ? Entry.Value : Max;
	}
	return Names.Num() > 0 ? Max + 1 : 0;
}

FText UEnum::GetDisplayNameTextByValue(int64 Value) const
{
	return FText::FromString(GetNameStringByValue(Value));
}

FText UEnum::GetDisplayNameTextByIndex(int32 Index) const
{
	return FText::FromString(GetNameStringByIndex(Index));
}
