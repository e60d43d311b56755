#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "RootGrowthComponent.generated.h"

// Computes where the next segment of a growing root goes; content keeps and places the segments.
UCLASS(ClassGroup = (Custom), meta = (BlueprintSpawnableComponent))
class URootGrowthComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	URootGrowthComponent();

	// One step of fixed length from CurrentTransform toward the goal, facing the goal, at the current height.
	UFUNCTION(BlueprintCallable, Category = "Root Growth")
	FTransform BuildRoot(FTransform GoalTransform, FTransform CurrentTransform);

	static constexpr double StepLength = 50.0;

protected:
	virtual void BeginPlay() override;

public:
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};
