#include "EngineTestEventLog.h"

#include "UObject/Object.h"

void FEngineTestEventLog::Record(const UObject* Object, const FString& Event)
{
	Storage().Add(Object->GetName() + TEXT(" ") + Event);
}

void FEngineTestEventLog::Clear()
{
	Storage().Empty();
}

const TArray<FString>& FEngineTestEventLog::Entries()
{
	return Storage();
}

int32 FEngineTestEventLog::Count(const FString& Entry)
{
	int32 Result = 0;
	for (const FString& Existing : Storage())
	{
		Result += Existing.Equals(Entry, ESearchCase::CaseSensitive) ? 1 : 0;
	}
	return Result;
}

int32 FEngineTestEventLog::IndexOf(const FString& Entry)
{
	const TArray<FString>& All = Storage();
	for (int32 Index = 0; Index < All.Num(); ++Index)
	{
		if (All[Index].Equals(Entry, ESearchCase::CaseSensitive))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

TArray<FString> FEngineTestEventLog::EventsOf(const FString& ObjectName)
{
	const FString Prefix = ObjectName + TEXT(" ");
	TArray<FString> Events;
	for (const FString& Existing : Storage())
	{
		if (Existing.StartsWith(Prefix, ESearchCase::CaseSensitive))
		{
			Events.Add(Existing.RightChop(Prefix.Len()));
		}
	}
	return Events;
}

TArray<FString>& FEngineTestEventLog::Storage()
{
	static TArray<FString> Log;
	return Log;
}
