/*
 * Repeats the body macro in one structure, after a property.
 */
#pragma once

#include "CoreMinimal.h"
#include "DuplicateGeneratedBody.generated.h"

USTRUCT()
struct FDuplicateGeneratedBody
{
	GENERATED_BODY()

	UPROPERTY()
	int32 Value = 0;

	GENERATED_BODY()
};
