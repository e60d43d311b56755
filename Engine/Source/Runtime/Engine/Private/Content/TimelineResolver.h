#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Content/LevelDescription.h"
#include "Content/LevelObjects.h"
#include "Content/LevelTimeline.h"

// Turns a level's timeline into calls ready to run: finds each target and function, matches the
// arguments to the parameters by name, checks that every value reads as its parameter's type and
// that every reference names a field of an earlier result of the same type. Nothing runs yet.
class ENGINE_API FTimelineResolver
{
public:
	static bool Resolve(const FLevelDescription& Level, const FLevelObjects& Objects, FLevelTimeline& OutTimeline, FContentError& OutError);
};
