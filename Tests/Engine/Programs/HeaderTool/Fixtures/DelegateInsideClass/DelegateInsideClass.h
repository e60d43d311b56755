/*
 * Declares a dynamic delegate in a class body instead of at file scope.
 */
#pragma once

#include "CoreMinimal.h"
#include "DelegateInsideClass.generated.h"

UCLASS()
class UDelegateOwner : public UObject
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnInside, int32, Value);

	UPROPERTY()
	int32 Count = 0;
};
