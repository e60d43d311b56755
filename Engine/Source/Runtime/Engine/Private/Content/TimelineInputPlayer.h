#pragma once

#include "CoreMinimal.h"
#include "Content/LevelTimeline.h"

class UWorld;

// Delivers the timeline's input events to the first player of a world, as the platform would
// between two frames: the cursor and fingers move on the player controller's screen, and buttons
// and fingers go down and up through its player input, whose mappings act on the next tick.
class ENGINE_API FTimelineInputPlayer
{
public:
	// False with the problem when the world has no player controller with a player input.
	static bool Deliver(UWorld* World, const FTimelineInput& Input, FString& OutProblem);
};
