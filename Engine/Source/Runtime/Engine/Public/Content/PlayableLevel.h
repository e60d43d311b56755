#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Templates/Function.h"

class UWorld;

// A level from content as a program plays it: read from its object path, built in a world through
// reflection, then played headless at the fixed step with its timeline. Game thread only.
class ENGINE_API FPlayableLevel
{
public:
	static constexpr int32 FramesPerSecond = 60;

	// A day of play: frame numbers stay exact in the world's float seconds, and the frame counter
	// far from its end.
	static constexpr int32 MaxFrames = FramesPerSecond * 60 * 60 * 24;

	// "at most 5184000 frames (a day at 60 frames a second)", for messages that refuse more.
	static FString DescribeMaxFrames();

	// A number of frames as a command line gives it; false with the problem for anything but a
	// whole number from 0 to MaxFrames.
	static bool ParseFrames(const FString& Text, int32& OutFrames, FString& OutProblem);

	FPlayableLevel();
	~FPlayableLevel();

	// Reads and parses the level at ObjectPath ("/Game/Maps/Sample").
	bool Read(const FString& ObjectPath, FContentError& OutError);

	// The file as messages show it, and what it holds; valid after Read.
	const FString& GetFile() const;
	int32 NumActors() const;
	int32 NumTimelineEntries() const;

	// Creates the level's actors in World, which has not begun play.
	bool Build(UWorld* World, FContentError& OutError);

	// The frames to play: CommandLineFrames when set, else the level's own count, else up to its last
	// timeline entry. False with the error when the timeline cannot be played in that many.
	bool DecideFrames(const TOptional<int32>& CommandLineFrames, int32& OutFrames, FContentError& OutError) const;

	// Begins play and plays Frames frames; each timeline call's printed line goes to OnLine.
	bool Play(UWorld* World, int32 Frames, TFunctionRef<void(const FString&)> OnLine, FContentError& OutError);

private:
	struct FState;
	TUniquePtr<FState> State;
};
