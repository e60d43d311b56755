#pragma once

#include "CoreMinimal.h"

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

private:
	static TArray<FString>& Storage();
};
