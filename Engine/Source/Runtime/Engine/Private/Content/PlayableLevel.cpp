/*
 * Joins the steps from a level's path to its playback, with the data they share held in one state
 * object. Read fills the description, Build turns it into objects and a timeline, DecideFrames
 * picks and checks the length, and Play runs it. Call them in that order, since each uses what an
 * earlier one left in the state.
 */
#include "Content/PlayableLevel.h"

#include "Content/ContentAssetLoader.h"
#include "Content/ContentTokenizer.h"
#include "Content/LevelDescription.h"
#include "Content/LevelLoader.h"
#include "Content/LevelObjects.h"
#include "Content/LevelPlayback.h"
#include "Content/LevelTimeline.h"

// Defined here so that users of the class need not include the types it holds.
struct FPlayableLevel::FState
{
	FLevelDescription Level;
	FLevelObjects Objects;
	FLevelTimeline Timeline;
};

FString FPlayableLevel::DescribeMaxFrames()
{
	return FString::Printf(TEXT("at most %d frames (a day at %d frames a second)"), MaxFrames, FramesPerSecond);
}

bool FPlayableLevel::ParseFrames(const FString& Text, int32& OutFrames, FString& OutProblem)
{
	// OutFrames may already hold the number when the limit below refuses it, so use it only on
	// success.
	if (!FContentTokenizer::ParseCount(Text, OutFrames))
	{
		OutProblem = TEXT("the number of frames is a whole number, 0 or more");
		return false;
	}
	if (OutFrames > MaxFrames)
	{
		OutProblem = TEXT("too many frames; pass ") + DescribeMaxFrames();
		return false;
	}
	return true;
}

FPlayableLevel::FPlayableLevel() : State(MakeUnique<FState>()) {}

// Must stand here, where FState is complete, because destroying the unique pointer deletes it.
FPlayableLevel::~FPlayableLevel() = default;

bool FPlayableLevel::Read(const FString& ObjectPath, FContentError& OutError)
{
	return FContentAssetLoader::LoadLevel(ObjectPath, State->Level, OutError);
}

const FString& FPlayableLevel::GetFile() const
{
	return State->Level.File;
}

int32 FPlayableLevel::NumActors() const
{
	return State->Level.Actors.Num();
}

int32 FPlayableLevel::NumTimelineEntries() const
{
	return State->Level.Timeline.Num();
}

bool FPlayableLevel::Build(UWorld* World, FContentError& OutError)
{
	return FLevelLoader::Load(World, State->Level, State->Objects, State->Timeline, OutError);
}

bool FPlayableLevel::DecideFrames(const TOptional<int32>& CommandLineFrames, int32& OutFrames, FContentError& OutError) const
{
	// The 0 merely fills the argument when no count was given; IsSet tells that apart from a real
	// 0.
	OutFrames = FLevelPlayback::FramesToPlay(State->Timeline, CommandLineFrames.IsSet(), CommandLineFrames.Get(0));
	return FLevelPlayback::CheckPlayable(State->Timeline, OutFrames, OutError);
}

bool FPlayableLevel::Play(UWorld* World, int32 Frames, TFunctionRef<void(const FString&)> OnLine, FContentError& OutError)
{
	return FLevelPlayback::Play(World, State->Timeline, Frames, OnLine, OutError);
}
