#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"

struct FTickFunction;

// The tick functions registered with one level, one list per tick group in registration order.
// Registering, unregistering and enabling cost O(1) however many functions tick: unregistering
// empties the function's slot, and a list is compacted after its group has run or once half of
// it is empty. Game thread only.
class ENGINE_API FTickTaskLevel
{
public:
	FTickTaskLevel() = default;
	FTickTaskLevel(const FTickTaskLevel&) = delete;
	FTickTaskLevel& operator=(const FTickTaskLevel&) = delete;

	void Add(FTickFunction& TickFunction);
	void Remove(FTickFunction& TickFunction);

	// Runs the group's functions in registration order. Those registered with the group while it
	// runs wait for the next frame; those unregistered while it runs are skipped. A function whose
	// TickGroup changed since it registered moves to the end of its new group.
	void RunGroup(ETickingGroup Group, float DeltaSeconds, double WorldTimeSeconds, ELevelTick TickType);

	int32 Num() const;

	// Unregisters every function, for a level that goes away before its tick functions.
	void Clear();

private:
	struct FGroupList
	{
		TArray<FTickFunction*> Slots;
		int32 NumEmpty = 0;
	};

	void Compact(FGroupList& List);

	FGroupList Groups[TG_MAX];
	int32 NumRegistered = 0;

	// The group being run, whose slots must stay where they are; TG_MAX when none runs.
	ETickingGroup RunningGroup = TG_MAX;
};
