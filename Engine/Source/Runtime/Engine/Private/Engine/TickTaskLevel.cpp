#include "Engine/TickTaskLevel.h"

#include "Engine/TickFunction.h"

namespace
{
	// How many functions ahead the walk asks for memory: about as many ticks as a fetch from main
	// memory takes.
	constexpr int32 PrefetchDistance = 12;

	// A tick function lives inside the object it ticks, whose members the tick reads as well: the
	// lines from the one before the function to two after it are fetched, so that a level of many
	// ticks does not wait on memory at each one. Addresses, not pointers: the lines may lie outside
	// the function.
	void PrefetchAround(const FTickFunction* TickFunction)
	{
		const UPTRINT Address = reinterpret_cast<UPTRINT>(TickFunction);
		for (UPTRINT Line = Address - 64; Line <= Address + 128; Line += 64)
		{
			__builtin_prefetch(reinterpret_cast<const void*>(Line));
		}
	}
}

void FTickTaskLevel::Add(FTickFunction& TickFunction)
{
	checkf(TickFunction.TickGroup >= 0 && TickFunction.TickGroup < TG_MAX, TEXT("%s registers with the invalid tick group %d"),
	       *TickFunction.DiagnosticMessage(), int32(TickFunction.TickGroup));
	FGroupList& List = Groups[TickFunction.TickGroup];
	TickFunction.RegisteredGroup = TickFunction.TickGroup;
	TickFunction.RegisteredSlot = List.Slots.Add(&TickFunction);
	++NumRegistered;
}

void FTickTaskLevel::Remove(FTickFunction& TickFunction)
{
	FGroupList& List = Groups[TickFunction.RegisteredGroup];
	check(List.Slots.IsValidIndex(TickFunction.RegisteredSlot) && List.Slots[TickFunction.RegisteredSlot] == &TickFunction);
	List.Slots[TickFunction.RegisteredSlot] = nullptr;
	TickFunction.RegisteredSlot = INDEX_NONE;
	++List.NumEmpty;
	--NumRegistered;
	// Bounds the empty slots of a level that registers and unregisters without ticking.
	if (TickFunction.RegisteredGroup != RunningGroup && List.NumEmpty * 2 > List.Slots.Num())
	{
		Compact(List);
	}
}

void FTickTaskLevel::RunGroup(ETickingGroup Group, float DeltaSeconds, double WorldTimeSeconds, ELevelTick TickType)
{
	FGroupList& List = Groups[Group];
	RunningGroup = Group;
	const int32 NumToRun = List.Slots.Num();
	for (int32 Index = 0; Index < NumToRun; ++Index)
	{
		if (Index + PrefetchDistance < NumToRun && List.Slots[Index + PrefetchDistance])
		{
			PrefetchAround(List.Slots[Index + PrefetchDistance]);
		}
		// Read again each time: a tick may register functions and so move the slots.
		FTickFunction* TickFunction = List.Slots[Index];
		if (!TickFunction)
		{
			continue;
		}
		if (TickFunction->TickGroup != Group)
		{
			Remove(*TickFunction);
			Add(*TickFunction);
			continue;
		}
		TickFunction->RunIfDue(DeltaSeconds, WorldTimeSeconds, TickType);
	}
	RunningGroup = TG_MAX;
	if (List.NumEmpty > 0)
	{
		Compact(List);
	}
}

int32 FTickTaskLevel::Num() const
{
	return NumRegistered;
}

void FTickTaskLevel::Clear()
{
	for (FGroupList& List : Groups)
	{
		for (FTickFunction* TickFunction : List.Slots)
		{
			if (TickFunction)
			{
				TickFunction->ForgetLevel();
			}
		}
		List.Slots.Empty();
		List.NumEmpty = 0;
	}
	NumRegistered = 0;
}

void FTickTaskLevel::Compact(FGroupList& List)
{
	int32 NumKept = 0;
	for (int32 Index = 0; Index < List.Slots.Num(); ++Index)
	{
		if (FTickFunction* TickFunction = List.Slots[Index])
		{
			TickFunction->RegisteredSlot = NumKept;
			List.Slots[NumKept++] = TickFunction;
		}
	}
	List.Slots.SetNum(NumKept, EAllowShrinking::No);
	List.NumEmpty = 0;
}
