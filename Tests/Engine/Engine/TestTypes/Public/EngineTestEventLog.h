#pragma once

#include "CoreMinimal.h"

class UClass;
class UObject;

// What the engine called on the test objects, in order, as "<ObjectName> <Event>". Game thread
// only; each test clears it first.
class FEngineTestEventLog
{
public:
	static void Record(const UObject* Object, const FString& Event);
	static void Clear();
	static const TArray<FString>& Entries();

	// How often the entry appears, and where first (INDEX_NONE when never).
	static int32 Count(const FString& Entry);
	static int32 IndexOf(const FString& Entry);

	// The entries of one object, without its name.
	static TArray<FString> EventsOf(const FString& ObjectName);

	// Gives the blueprint events Class declares a body that does nothing, as a blueprint that
	// implements them would: generated events reach ProcessEvent only when implemented.
	static void ImplementBlueprintEvents(UClass* Class);

private:
	static TArray<FString>& Storage();
};
