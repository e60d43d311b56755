#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KELHealthSystem.generated.h"

// Current and maximum health for content; nothing ties one to the other.
USTRUCT(BlueprintType)
struct KELVODA_API FKELHealthSystem
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	float Health = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Health")
	float MaxHealth = 0.f;
};
