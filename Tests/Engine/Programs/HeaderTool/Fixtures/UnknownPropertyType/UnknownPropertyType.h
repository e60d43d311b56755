/*
 * Uses undeclared types as a property, directly and two templates deep.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UnknownPropertyType.generated.h"

UCLASS()
class UUnknownPropertyType : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FNotAType Missing;

	UPROPERTY()
	TArray<TObjectPtr<UNotAClass>> Others;
};
