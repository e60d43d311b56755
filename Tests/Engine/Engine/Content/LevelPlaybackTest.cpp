/*
 * Plays timelines of level files frame by frame and checks which calls run, what they print, how
 * many frames are played and which requests are refused. Each test first loads level text with
 * LoadOrFail, which supplies the World, Timeline and Objects it then uses. Play runs the entries
 * and reports lines through a callback, while FramesToPlay and CheckPlayable need only the
 * Timeline. Failures come back as false plus an FContentError, whose text is compared in full,
 * including the line of the level at fault.
 */
#include "Content/LevelPlayback.h"
#include "Content/PlayableLevel.h"
#include "ContentTestComponent.h"
#include "ContentTestHelpers.h"
#include "ContentWorldFixture.h"
#include "GameFramework/Actor.h"

#include <vector>

using ContentTest::Utf8;

namespace
{
	const std::string Ticker = "Level\n"
	                           "Actor A /Script/Engine.Actor\n"
	                           "\tComponent T /Script/ContentTestTypes.ContentTestComponent\n\tEnd\n"
	                           "End\n";

	class ContentLevelPlayback : public FContentWorldFixture
	{
	protected:
		std::vector<std::string> Lines;

		// Collects each reported line as UTF-8 in Lines and passes the result of the playback on.
		// Lines keeps what was reported before a failure, so a test can tell how far play came.
		bool Play(int32 Frames, FContentError& OutError)
		{
			return FLevelPlayback::Play(
			    World, Timeline, Frames, [this](const FString& Line) { Lines.push_back(Utf8(Line)); }, OutError);
		}
	};
}

TEST_F(ContentLevelPlayback, RunsEachEntryRightAfterTheTickOfItsFrame)
{
	// Frame 0 entries run before any tick, so GetTicks gives 0 there, and after the third tick it
	// gives 3. The two entries of frame 0 keep their order in the file.
	LoadOrFail(Ticker + "At 0 Call Begun = A.T.HasBegun()\nAt 0 Call A.T.GetTicks()\nAt 3 Call A.T.GetTicks()\nAt 5 Call A.T.GetTicks()\n");
	FContentError Error;
	ASSERT_TRUE(Play(5, Error)) << Utf8(Error.ToString());
	EXPECT_EQ(Lines,
	          (std::vector<std::string>{"[frame 0] Begun = A.T.HasBegun -> ReturnValue=True", "[frame 0] A.T.GetTicks -> ReturnValue=0",
	                                    "[frame 3] A.T.GetTicks -> ReturnValue=3", "[frame 5] A.T.GetTicks -> ReturnValue=5"}));
	UContentTestComponent* T = Component<UContentTestComponent>(TEXT("A"), TEXT("T"));
	ASSERT_NE(T, nullptr);
	// Playing 5 frames ticks the component exactly five times; frame 0 adds no tick of its own.
	EXPECT_EQ(T->Ticks, 5);
}

TEST_F(ContentLevelPlayback, StopsAtTheCallThatCannotRun)
{
	LoadOrFail(Ticker + "At 1 Call A.T.Touch()\nAt 2 Call A.T.GetTicks()\n");
	Objects.FindActor(TEXT("A"))->Destroy();
	FContentError Error;
	EXPECT_FALSE(Play(4, Error));
	EXPECT_EQ(Utf8(Error.ToString()), "Content/Maps/Test.level:6: Call 'A.T.Touch': its target no longer exists");
	EXPECT_TRUE(Lines.empty());
}

struct FFramesCase
{
	const char* Name;
	const char* Level;
	// Tells an absent command line value from a given 0: with true and 0 the answer is 0, even
	// though the level asks for 30 frames.
	bool bHasCommandLineFrames;
	int32 CommandLineFrames;
	int32 Expected;
};

class ContentLevelPlaybackFrames : public FContentWorldFixture, public testing::WithParamInterface<FFramesCase>
{
};

TEST_P(ContentLevelPlaybackFrames, PrefersTheCommandLineThenTheLevelThenTheLastEntry)
{
	LoadOrFail(GetParam().Level);
	EXPECT_EQ(FLevelPlayback::FramesToPlay(Timeline, GetParam().bHasCommandLineFrames, GetParam().CommandLineFrames), GetParam().Expected);
}

// LastEntry lists frame 12 before frame 4 and still expects 12, so the highest frame counts and
// not the entry written last. With no entry, no Frames line and no command line value the result
// is 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentLevelPlaybackFrames,
    testing::Values(
        FFramesCase{"CommandLine", "Level\nFrames 30\n", true, 7, 7}, FFramesCase{"CommandLineZero", "Level\nFrames 30\n", true, 0, 0},
        FFramesCase{"Level", "Level\nFrames 30\n", false, 0, 30},
        FFramesCase{"LastEntry",
                    "Level\nActor A /Script/Engine.Actor\nEnd\nAt 12 Input LeftMouseButton Released\nAt 4 Input LeftMouseButton Pressed\n",
                    false, 0, 12},
        FFramesCase{"Nothing", "Level\n", false, 0, 0}),
    [](const testing::TestParamInfo<FFramesCase>& Info) { return std::string(Info.param.Name); });

TEST_F(ContentLevelPlayback, RefusesEntriesBeyondTheLastFrame)
{
	LoadOrFail(Ticker + "At 3 Call A.T.Touch()\nAt 9 Call Late = A.T.Touch()\n");
	FContentError Error;
	EXPECT_TRUE(FLevelPlayback::CheckPlayable(Timeline, 9, Error));
	EXPECT_FALSE(FLevelPlayback::CheckPlayable(Timeline, 8, Error));
	EXPECT_EQ(Utf8(Error.ToString()),
	          "Content/Maps/Test.level:7: Call 'Late = A.T.Touch' at frame 9 lies beyond the 8 frames played; play more with -frames=N");
}

TEST_F(ContentLevelPlayback, RefusesMoreFramesThanTheLoopPlays)
{
	LoadOrFail(Ticker);
	FContentError Error;
	// The limit itself is accepted and one more is refused: 60 frames times 86400 seconds is
	// 5184000. No entry is to blame here, so the message names the file without a line.
	EXPECT_TRUE(FLevelPlayback::CheckPlayable(Timeline, FPlayableLevel::MaxFrames, Error));
	EXPECT_FALSE(FLevelPlayback::CheckPlayable(Timeline, FPlayableLevel::MaxFrames + 1, Error));
	EXPECT_EQ(Utf8(Error.ToString()),
	          "Content/Maps/Test.level: 5184001 frames cannot be played: play at most 5184000 frames (a day at 60 frames a second)");
}

TEST_F(ContentLevelPlayback, RefusesInputBeyondTheLastFrame)
{
	LoadOrFail(Ticker + "At 9 Input Cursor Moved (X=1,Y=0)\n");
	FContentError Error;
	EXPECT_TRUE(FLevelPlayback::CheckPlayable(Timeline, 9, Error));
	EXPECT_FALSE(FLevelPlayback::CheckPlayable(Timeline, 8, Error));
	EXPECT_EQ(
	    Utf8(Error.ToString()),
	    "Content/Maps/Test.level:6: Input 'Cursor Moved (X=1,Y=0)' at frame 9 lies beyond the 8 frames played; play more with -frames=N");
}

TEST_F(ContentLevelPlayback, InputWithoutAPlayerStopsPlayNamingTheLine)
{
	// Frame 2 lies within the 3 frames played, so the input is reached and fails only because no
	// player controller exists to receive it.
	LoadOrFail(Ticker + "At 2 Input LeftMouseButton Pressed\n");
	FContentError Error;
	// Hides the fixture's Lines, so this test calls FLevelPlayback::Play directly with its own
	// callback instead of the helper.
	TArray<FString> Lines;
	EXPECT_FALSE(FLevelPlayback::Play(
	    World, Timeline, 3, [&Lines](const FString& Line) { Lines.Add(Line); }, Error));
	EXPECT_EQ(Utf8(Error.ToString()), "Content/Maps/Test.level:6: Input 'LeftMouseButton Pressed': the level has no player to take it; "
	                                  "input goes to the first player controller, which the game mode makes when play begins");
}
