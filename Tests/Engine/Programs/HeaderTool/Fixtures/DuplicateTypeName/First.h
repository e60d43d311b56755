/*
 * Declares FSharedName, the structure name that Second.h declares too.
 */
#pragma once

#include "CoreMinimal.h"
#include "First.generated.h"

USTRUCT()
struct FSharedName
{
	GENERATED_BODY()
};
