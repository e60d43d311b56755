#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ContentTestAbstractComponent.generated.h"

// Content may not create it.
UCLASS(Abstract)
class UContentTestAbstractComponent : public UActorComponent
{
	GENERATED_BODY()
};
