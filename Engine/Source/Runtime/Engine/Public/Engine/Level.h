#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/TickTaskLevel.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Level.generated.h"

class AActor;
class UWorld;
struct FTickFunction;

// The actors of one level of a world, and the tick functions registered with it. The level is
// the outer of its actors.
UCLASS(MinimalAPI)
class ULevel : public UObject
{
	GENERATED_BODY()

public:
	// In spawn order; a destroyed actor's entry becomes null until the end of the frame.
	UPROPERTY(Transient)
	TArray<TObjectPtr<AActor>> Actors;

	UPROPERTY(Transient)
	TObjectPtr<UWorld> OwningWorld;

	virtual UWorld* GetWorld() const override;

	// Drops the null entries that destroyed actors left behind.
	void CompactActors();

	// Runs every registered tick function of the group, in registration order. Functions
	// registered while the group runs start on the next frame.
	void RunTickGroup(ETickingGroup Group, float DeltaSeconds, double WorldTimeSeconds, ELevelTick TickType);

	int32 GetNumTickFunctions() const;

	virtual void BeginDestroy() override;

private:
	friend struct FTickFunction;

	void AddTickFunction(FTickFunction* TickFunction);
	void RemoveTickFunction(FTickFunction* TickFunction);

	// Not owned: each tick function removes itself when it is unregistered or destroyed.
	FTickTaskLevel TickFunctions;
};
