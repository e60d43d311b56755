#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "TickProbeActor.generated.h"

// Counts its ticks; its tick settings are whatever the test sets before the spawn finishes.
UCLASS()
class ATickProbeActor : public AActor
{
	GENERATED_BODY()

public:
	int32 TickCount = 0;
	TArray<float> TickDeltas;

	virtual void Tick(float DeltaSeconds) override;
};
