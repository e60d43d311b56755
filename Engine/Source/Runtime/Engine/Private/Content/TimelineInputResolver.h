#pragma once

#include "CoreMinimal.h"
#include "Content/LevelTimeline.h"
#include "Content/TimelineEntryDescription.h"

// Reads an "Input" entry of the timeline: which device (LeftMouseButton, RightMouseButton,
// MiddleMouseButton, Cursor, Touch1 to Touch10), which event it has (Pressed and Released for
// buttons and fingers, Moved for the cursor and fingers) and the screen position, which the cursor
// and a finger's Pressed and Moved need.
class ENGINE_API FTimelineInputResolver
{
public:
	static bool Resolve(const FTimelineEntryDescription& Entry, FTimelineInput& OutInput, FString& OutProblem);
};
