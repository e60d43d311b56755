/*
 * Declares FSharedName again, in the same module as First.h.
 */
#pragma once

#include "CoreMinimal.h"
#include "Second.generated.h"

USTRUCT()
struct FSharedName
{
	GENERATED_BODY()
};
