#pragma once

#include "CoreMinimal.h"

class UObject;

// Fills an array property of a settings object from an ini array key, as the engine's settings read
// "+Key=(Field=Value,...)" lines: each value is one element in the element's text form.
class ENGINE_API FConfigPropertyArray
{
public:
	// Sets the array to one element per value of Section's key named like the property. A value that does not
	// read is left out, with "<file>: [<Section>] <Key>: <problem>" in OutProblems. False when the
	// object has no such array property; no configuration, section or key reads as an empty list.
	static bool Read(UObject* Object, const FName PropertyName, const TCHAR* Section, const FString& Filename,
	                 TArray<FString>& OutProblems);
};
