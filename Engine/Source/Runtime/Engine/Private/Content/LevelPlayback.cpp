/*
 * Chooses how many frames to play, refuses a timeline that does not fit them, and runs the world
 * and the timeline in step. Play does not repeat the checks of CheckPlayable, so call that first
 * with the same number of frames.
 */
#include "Content/LevelPlayback.h"

#include "Content/TimelineInputPlayer.h"
#include "Content/TimelinePlayer.h"
#include "Engine/World.h"
#include "Misc/App.h"

// The command line's count is returned as it is, even if negative; CheckPlayable refuses it.
int32 FLevelPlayback::FramesToPlay(const FLevelTimeline& Timeline, bool bHasCommandLineFrames, int32 CommandLineFrames)
{
	if (bHasCommandLineFrames)
	{
		return CommandLineFrames;
	}
	return Timeline.bHasFrames ? Timeline.Frames : Timeline.LastEntryFrame();
}

bool FLevelPlayback::CheckPlayable(const FLevelTimeline& Timeline, int32 Frames, FContentError& OutError)
{
	if (Frames < 0 || Frames > FPlayableLevel::MaxFrames)
	{
		OutError = FContentError::At(
		    Timeline.File, 0, FString::Printf(TEXT("%d frames cannot be played: play %s"), Frames, *FPlayableLevel::DescribeMaxFrames()));
		return false;
	}
	for (const FTimelineInput& Input : Timeline.Inputs)
	{
		// An entry at exactly Frames is allowed, because Play runs that frame too.
		if (Input.Frame > Frames)
		{
			OutError =
			    FContentError::At(Timeline.File, Input.Line,
			                      FString::Printf(TEXT("Input '%s' at frame %d lies beyond the %d frames played; play more with -frames=N"),
			                                      *Input.Description, Input.Frame, Frames));
			return false;
		}
	}
	for (const FTimelineCall& Call : Timeline.Calls)
	{
		if (Call.Frame > Frames)
		{
			OutError =
			    FContentError::At(Timeline.File, Call.Line,
			                      FString::Printf(TEXT("Call '%s' at frame %d lies beyond the %d frames played; play more with -frames=N"),
			                                      *Call.Description, Call.Frame, Frames));
			return false;
		}
	}
	return true;
}

bool FLevelPlayback::Play(UWorld* World, const FLevelTimeline& Timeline, int32 Frames, TFunctionRef<void(const FString&)> OnLine,
                          FContentError& OutError)
{
	constexpr float FrameSeconds = 1.0f / float(FramesPerSecond);
	World->BeginPlay();
	FTimelinePlayer Player(Timeline, [World](const FTimelineInput& Input, FString& OutProblem)
	                       { return FTimelineInputPlayer::Deliver(World, Input, OutProblem); });
	// Both ends count: 3 frames mean 3 ticks and 4 timeline runs, for frames 0 to 3.
	for (int32 Frame = 0; Frame <= Frames; ++Frame)
	{
		if (Frame > 0)
		{
			FApp::SetDeltaTime(FrameSeconds);
			// Multiplied from the frame number and not summed, so rounding errors do not pile up.
			// Set before the tick, so that code reading the app's time there sees this frame.
			FApp::SetCurrentTime(double(Frame) * double(FrameSeconds));
			World->Tick(LEVELTICK_All, FrameSeconds);
		}
		TArray<FString> Lines;
		const bool bRan = Player.RunFrame(Frame, Lines, OutError);
		// Passed on before the result is tested, so lines gathered before a failure still come
		// out.
		for (const FString& Line : Lines)
		{
			OnLine(Line);
		}
		if (!bRan)
		{
			return false;
		}
	}
	return true;
}
