#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "TickProbeComponent.generated.h"

// Counts its ticks and begin-play calls; ticking is on unless a test changes it before registering.
UCLASS()
class UTickProbeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UTickProbeComponent();

	int32 TickCount = 0;
	int32 BeginPlayCount = 0;
	int32 CreatedCount = 0;

	virtual void OnComponentCreated() override;
	virtual void BeginPlay() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
};
