#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ObjectFinderTestObject.generated.h"

// Looks an object up with a finder in its constructor, as class defaults look up their assets.
UCLASS()
class UObjectFinderTestObject : public UObject
{
	GENERATED_BODY()

public:
	UObjectFinderTestObject();

	// What the next construction looks up, as a GcTestNode; empty for nothing.
	static FString& ObjectToFind();

	// A plain member, out of the collector's sight like the class defaults' asset pointers.
	UObject* Found = nullptr;
};
