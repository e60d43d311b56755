#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "LifecycleRecordingComponent.generated.h"

// A scene component that records every lifecycle call the engine makes on it, and every event
// that reaches it through ProcessEvent, in FEngineTestEventLog.
UCLASS()
class ULifecycleRecordingComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	ULifecycleRecordingComponent();

	int32 TickCount = 0;
	float LastTickDelta = 0.f;
	float LastWorldDeltaInTick = 0.f;
	ELevelTick LastTickType = LEVELTICK_TimeOnly;
	FActorComponentTickFunction* LastTickFunction = nullptr;

	// Destroys the owner from this component's BeginPlay, in the middle of the owner's.
	bool bDestroyOwnerInBeginPlay = false;

	virtual void OnComponentCreated() override;
	virtual void InitializeComponent() override;
	virtual void BeginPlay() override;
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy) override;
	virtual void BeginDestroy() override;
	virtual void ProcessEvent(UFunction* Function, void* Parms) override;

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;
};
