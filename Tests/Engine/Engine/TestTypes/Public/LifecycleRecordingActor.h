#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "LifecycleRecordingComponent.h"
#include "LifecycleRecordingActor.generated.h"

// An actor with two recording components made in its constructor (Root, and Child attached to
// it) that records its own lifecycle calls and the events reaching it through ProcessEvent.
UCLASS()
class ALifecycleRecordingActor : public AActor
{
	GENERATED_BODY()

public:
	ALifecycleRecordingActor();

	UPROPERTY()
	TObjectPtr<ULifecycleRecordingComponent> Root;

	UPROPERTY()
	TObjectPtr<ULifecycleRecordingComponent> Child;

	int32 TickCount = 0;
	float LastTickDelta = 0.f;
	float LastWorldDeltaInTick = 0.f;
	float LastReceiveTickDelta = 0.f;

	virtual void PostInitializeComponents() override;
	virtual void Tick(float DeltaSeconds) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void Destroyed() override;
	virtual void BeginDestroy() override;
	virtual void ProcessEvent(UFunction* Function, void* Parms) override;

protected:
	virtual void BeginPlay() override;
};
