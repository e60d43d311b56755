/*
 * Derives a reflected class and structure from bases that this header does not declare.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UnknownBaseClass.generated.h"

UCLASS()
class UUnknownBase : public UNotAReflectedBase
{
	GENERATED_BODY()
};

USTRUCT()
struct FUnknownBase : public FNotAReflectedRecord
{
	GENERATED_BODY()
};
