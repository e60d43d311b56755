#pragma once

#include "CoreMinimal.h"

// What a world tick does this frame.
enum ELevelTick
{
	// Only advance time: no actor, component or timer runs.
	LEVELTICK_TimeOnly = 0,
	// Advance time and tick viewports only.
	LEVELTICK_ViewportsOnly = 1,
	// Everything.
	LEVELTICK_All = 2,
	// Paused: only what ticks even when paused.
	LEVELTICK_PauseTick = 3,
};

// The phases of a frame's ticks, run in this order; within a phase, tick functions run in the
// order they were registered.
enum ETickingGroup
{
	TG_PrePhysics,
	TG_StartPhysics,
	TG_DuringPhysics,
	TG_EndPhysics,
	TG_PostPhysics,
	TG_PostUpdateWork,
	TG_LastDemotable,
	TG_NewlySpawned,
	TG_MAX,
};
