#pragma once

#include "CoreMinimal.h"
#include "Content/ActorDescription.h"
#include "Content/ClassDefaultsDescription.h"
#include "Content/DelegateBindingDescription.h"
#include "Content/ObjectDescription.h"
#include "Content/TimelineEntryDescription.h"

// A parsed level file: everything it says, before any class is looked up.
struct FLevelDescription
{
	// The file as shown in messages.
	FString File;

	bool bHasFrames = false;
	int32 Frames = 0;

	// The level's game mode class path, empty when the level names none; and its line.
	FString GameModeClassPath;
	int32 GameModeLine = 0;

	TArray<FClassDefaultsDescription> ClassDefaults;
	TArray<FActorDescription> Actors;
	TArray<FObjectDescription> Objects;
	TArray<FDelegateBindingDescription> Bindings;

	// In play order: by frame, then by line.
	TArray<FTimelineEntryDescription> Timeline;
};
