/*
 * Marks a free function and a method of an unreflected class with UFUNCTION.
 */
#pragma once

#include "CoreMinimal.h"
#include "FunctionNotMember.generated.h"

UFUNCTION(BlueprintCallable)
int32 FreeFunction(int32 Value);

class FHelper
{
public:
	UFUNCTION()
	void Help();
};
