#include "Engine/Level.h"

#include "Engine/TickFunction.h"
#include "GameFramework/Actor.h"

UWorld* ULevel::GetWorld() const
{
	return OwningWorld;
}

void ULevel::CompactActors()
{
	int32 NumKept = 0;
	for (int32 Index = 0; Index < Actors.Num(); ++Index)
	{
		if (AActor* Actor = Actors[Index])
		{
			Actor->LevelActorIndex = NumKept;
			Actors[NumKept++] = Actor;
		}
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
