/*
 * Owns the tick registrations of a level and keeps its actor list dense. Tick calls pass straight
 * to TickFunctions, while CompactActors closes the gaps that destroyed actors leave as null
 * entries.
 */
#include "Engine/Level.h"

#include "Engine/TickFunction.h"
#include "GameFramework/Actor.h"

UWorld* ULevel::GetWorld() const
{
	return OwningWorld;
}

// Order is kept: [A, null, B] becomes [A, B], and B's LevelActorIndex drops from 2 to 1 to match
// its new slot.
void ULevel::CompactActors()
{
	int32 NumKept = 0;
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		AActor* Actor = Actors[Index];
		if (!Actor)
		{
			continue;
		}
		// Only the actors that move are touched: a frame without destroyed actors reads the list alone.
		if (Index != NumKept)
		{
			Actor->LevelActorIndex = NumKept;
			Actors[NumKept] = Actor;
		}
		++NumKept;
	}
	Actors.SetNum(NumKept, EAllowShrinking::No);
}

void ULevel::RunTickGroup(ETickingGroup Group, float DeltaSeconds, double WorldTimeSeconds, ELevelTick TickType)
{
	TickFunctions.RunGroup(Group, DeltaSeconds, WorldTimeSeconds, TickType);
}

int32 ULevel::GetNumTickFunctions() const
{
	return TickFunctions.Num();
}

void ULevel::BeginDestroy()
{
	// Every registered function forgets this level here, so none of them unregisters from it
	// later.
	TickFunctions.Clear();
	Super::BeginDestroy();
}

void ULevel::AddTickFunction(FTickFunction* TickFunction)
{
	TickFunctions.Add(*TickFunction);
}

void ULevel::RemoveTickFunction(FTickFunction* TickFunction)
{
	TickFunctions.Remove(*TickFunction);
}
