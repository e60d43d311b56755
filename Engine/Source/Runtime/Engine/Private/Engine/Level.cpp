#include "Engine/Level.h"

#include "Engine/TickFunction.h"
#include "GameFramework/Actor.h"

UWorld* ULevel::GetWorld() const
{
	return OwningWorld;
}

void ULevel::CompactActors()
{
	Actors.RemoveAll([](const TObjectPtr<AActor>& Actor) { return Actor == nullptr; });
}

void ULevel::RunTickGroup(ETickingGroup Group, float DeltaSeconds, double WorldTimeSeconds, ELevelTick TickType)
{
	const TArray<FTickFunction*> Snapshot = TickFunctions;
	for (FTickFunction* TickFunction : Snapshot)
	{
		// An earlier tick this frame may have unregistered it.
		if (TickFunction->TickGroup == Group && TickFunction->RegisteredLevel == this)
		{
			TickFunction->RunIfDue(DeltaSeconds, WorldTimeSeconds, TickType);
		}
	}
}

int32 ULevel::GetNumTickFunctions() const
{
	return TickFunctions.Num();
}

void ULevel::BeginDestroy()
{
	for (FTickFunction* TickFunction : TickFunctions)
	{
		TickFunction->ForgetLevel();
	}
	TickFunctions.Empty();
	Super::BeginDestroy();
}

void ULevel::AddTickFunction(FTickFunction* TickFunction)
{
	TickFunctions.AddUnique(TickFunction);
}

void ULevel::RemoveTickFunction(FTickFunction* TickFunction)
{
	TickFunctions.Remove(TickFunction);
}
