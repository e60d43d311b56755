#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "GameFramework/Actor.h"
#include "UnreflectedStructOfAnotherModule.generated.h"

// FHitResult is a structure of the module Engine, whose manifest does not list it.
UCLASS()
class AUnreflectedStructUser : public AActor
{
	GENERATED_BODY()

public:
	UPROPERTY()
	FHitResult LastHit;
};
