#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Content/LevelDescription.h"
#include "Content/LevelObjects.h"
#include "Content/LevelTimeline.h"

class UClass;
class UWorld;

// Builds a parsed level in a world through reflection: actors and components by class path,
// properties by name, attachments and transforms, delegate bindings by name, and the timeline.
class ENGINE_API FLevelLoader
{
public:
	// Call before the world begins play. On failure what was already spawned stays in the world,
	// whose cleanup destroys it.
	static bool Load(UWorld* World, const FLevelDescription& Level, FLevelObjects& OutObjects, FLevelTimeline& OutTimeline,
	                 FContentError& OutError);

	// The class at ClassPath if it exists, is not abstract and derives from RequiredBase; null with
	// the problem otherwise.
	static UClass* FindClass(const FString& ClassPath, UClass* RequiredBase, const TCHAR* RequiredKind, FString& OutProblem);
};
