#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Content/LevelTimeline.h"
#include "Content/PlayableLevel.h"
#include "Templates/Function.h"

class UWorld;

// Plays a loaded level headless: begins play, then ticks the world a fixed number of frames at 60
// steps a second. Each timeline call runs right after the tick of its frame, so it sees that frame's
// state; frame 0 runs right after begin play, before the first tick. Input events go to the first
// player, whose controller acts on them in the next tick. Game thread only.
class ENGINE_API FLevelPlayback
{
public:
	static constexpr int32 FramesPerSecond = FPlayableLevel::FramesPerSecond;

	// The frames to play: the command line's count when given, else the level's, else up to the
	// last timeline entry.
	static int32 FramesToPlay(const FLevelTimeline& Timeline, bool bHasCommandLineFrames, int32 CommandLineFrames);

	// False with the error when an entry lies beyond the frames played.
	static bool CheckPlayable(const FLevelTimeline& Timeline, int32 Frames, FContentError& OutError);

	// Begins play in World and plays Frames frames; each call's printed line goes to OnLine as it
	// runs. False with the error of the call that could not run; play stops there.
	static bool Play(UWorld* World, const FLevelTimeline& Timeline, int32 Frames, TFunctionRef<void(const FString&)> OnLine,
	                 FContentError& OutError);
};
