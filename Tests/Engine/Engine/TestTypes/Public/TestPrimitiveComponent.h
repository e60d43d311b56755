#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "TestPrimitiveComponent.generated.h"

// The smallest concrete primitive: the engine's primitive class is abstract.
UCLASS()
class UTestPrimitiveComponent : public UPrimitiveComponent
{
	GENERATED_BODY()
};
