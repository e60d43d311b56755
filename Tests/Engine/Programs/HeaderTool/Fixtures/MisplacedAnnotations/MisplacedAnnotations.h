/*
 * Puts annotations where they do not belong: at file scope, nested in a class, inside a namespace
 * and on a variable.
 */
#pragma once

#include "CoreMinimal.h"
#include "MisplacedAnnotations.generated.h"

GENERATED_BODY()

UCLASS()
class UOldStyle : public UObject
{
	GENERATED_UCLASS_BODY()

	USTRUCT()
	struct FNested
	{
		GENERATED_BODY()
	};
};

namespace Game
{
	UENUM()
	enum class EInNamespace : uint8
	{
		Only UMETA(DisplayName = "Only"),
	};
}

int32 Value UMETA(Hidden);
