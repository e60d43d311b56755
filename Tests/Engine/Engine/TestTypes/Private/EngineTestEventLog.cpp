/*
 * Keeps one list of text entries for the whole process, each made of an object's name, a space and
 * an event. Test types add to it and tests query it, so it must be cleared between tests. It also
 * gives blueprint events without native code an empty body.
 */
#include "EngineTestEventLog.h"

#include "UObject/Class.h"
#include "UObject/FieldIterator.h"
#include "UObject/Function.h"
#include "UObject/Object.h"
#include "UObject/Script.h"
#include "UObject/ScriptMacros.h"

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
	// The space ends the name, so asking for "Second" does not pick up "SecondInstance BeginPlay".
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
	// Built on first use, so recording works however early the first object does it.
	static TArray<FString> Log;
	return Log;
}

namespace
{
	// Reads the arguments, as every native entry point must, and leaves the return value as it is.
	DEFINE_FUNCTION(DoNothing)
	{
		for (int32 Index = 0; Index < Stack.Node->GetParameterTable().NumArguments(); ++Index)
		{
			Stack.StepCompiledInRef();
		}
		P_FINISH;
	}
}

// Touches only events declared by Class itself that have no native function yet, so calling it
// again changes nothing.
void FEngineTestEventLog::ImplementBlueprintEvents(UClass* Class)
{
	for (TFieldIterator<UFunction> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->HasAnyFunctionFlags(FUNC_BlueprintEvent) && !It->GetNativeFunc())
		{
			It->SetNativeFunc(&DoNothing);
		}
	}
}
