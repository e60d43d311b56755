#pragma once

#include "CoreMinimal.h"
#include "Components/ShapeComponent.h"
#include "BoxComponent.generated.h"

// A box around the component's origin, turned and scaled with it; traces meet the box itself.
UCLASS(ClassGroup = "Collision", meta = (BlueprintSpawnableComponent))
class ENGINE_API UBoxComponent : public UShapeComponent
{
	GENERATED_BODY()

public:
	UBoxComponent();
	explicit UBoxComponent(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintCallable, Category = "Components|Box")
	void SetBoxExtent(FVector InBoxExtent, bool bUpdateOverlaps = true);

	// Half the box's size along each local axis, before the component's scale.
	FVector GetUnscaledBoxExtent() const;
	FVector GetScaledBoxExtent() const;

	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;
	virtual bool LineTraceComponent(FHitResult& OutHit, const FVector Start, const FVector End,
	                                const FCollisionQueryParams& Params) override;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Shape)
	FVector BoxExtent;
};
