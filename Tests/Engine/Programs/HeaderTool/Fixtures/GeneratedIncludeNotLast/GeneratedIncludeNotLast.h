/*
 * Places the generated include before another include instead of last.
 */
#pragma once

#include "CoreMinimal.h"
#include "GeneratedIncludeNotLast.generated.h"
#include "UObject/Object.h"

UENUM()
enum class ENotLast : uint8
{
	First,
};
