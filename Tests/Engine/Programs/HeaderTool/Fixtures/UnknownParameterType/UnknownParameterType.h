/*
 * Names undeclared types in a delegate parameter, a function result, a const reference and a
 * pointer.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UnknownParameterType.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnUnknownPicked, const FNotAPick&, Pick);

UCLASS()
class UUnknownParameterType : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	FNotAResult Compute(const FNotAnInput& Input, UNotAClass* Target);
};
