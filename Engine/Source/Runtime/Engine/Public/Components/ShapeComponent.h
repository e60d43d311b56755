#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "ShapeComponent.generated.h"

// A primitive that is a simple shape: its collision is the shape itself. Nothing draws it.
UCLASS(Abstract, ClassGroup = (Collision))
class ENGINE_API UShapeComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UShapeComponent();
	explicit UShapeComponent(const FObjectInitializer& ObjectInitializer);
};
