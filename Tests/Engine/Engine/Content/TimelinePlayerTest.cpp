/*
 * Tests timeline calls from the level text to the printed result. Each test appends entries to a
 * small level with one actor and one component, and loads it. Play then runs the frames in order
 * and gathers the printed lines, while other tests look at the loaded Timeline or step a player
 * themselves. Names, arguments and references are checked during the load, so a badly written call
 * fails there, before any frame runs. A target that disappears after the load is only noticed when
 * its frame runs.
 */
#include "Content/TimelinePlayer.h"
#include "ContentTestComponent.h"
#include "ContentTestHelpers.h"
#include "ContentWorldFixture.h"
#include "GameFramework/Actor.h"

#include <vector>

using ContentTest::Utf8;

namespace
{
	const std::string Tester = "Level\n"
	                           "Actor A /Script/ContentTestTypes.ContentTestActor\n"
	                           "\tComponent T /Script/ContentTestTypes.ContentTestComponent\n\tEnd\n"
	                           "End\n";

	// Loads the level, then plays frames 0 to LastFrame and returns every printed line.
	class ContentTimelinePlayer : public FContentWorldFixture
	{
	protected:
		// LastFrame is included, so a value of 5 plays six frames. A call that fails ends the
		// playing; its message goes to OutError if the caller gave one, and otherwise fails the
		// test.
		std::vector<std::string> Play(const std::string& Entries, int32 LastFrame, std::string* OutError = nullptr)
		{
			std::vector<std::string> Printed;
			const std::string LoadError = Load(Tester + Entries);
			if (!LoadError.empty())
			{
				// The ASSERT macros return without a value, which does not compile in a function
				// that returns a vector, so the failure is added by hand and the empty list
				// returned.
				ADD_FAILURE() << LoadError;
				return Printed;
			}
			// One player runs all the frames, because a later call may refer to the result of a
			// call in an earlier frame.
			FTimelinePlayer Player(Timeline);
			for (int32 Frame = 0; Frame <= LastFrame; ++Frame)
			{
				TArray<FString> Lines;
				FContentError Error;
				const bool bRan = Player.RunFrame(Frame, Lines, Error);
				// Copied before bRan is looked at, so that lines printed in the failing frame are
				// kept as well.
				for (const FString& Line : Lines)
				{
					Printed.push_back(Utf8(Line));
				}
				if (!bRan)
				{
					if (OutError)
					{
						*OutError = Utf8(Error.ToString());
					}
					else
					{
						ADD_FAILURE() << Utf8(Error.ToString());
					}
					break;
				}
			}
			return Printed;
		}
	};
}

// Times is written before Amount, the reverse of the function's declaration, yet each value
// reaches its own parameter. The amount 12.5 is above 10, hence Angry. The frames without an entry
// print nothing.
TEST_F(ContentTimelinePlayer, CallsByNameWithNamedArgumentsInAnyOrder)
{
	const std::vector<std::string> Lines = Play("At 3 Call R = A.T.MakeRecord(Times=4, Amount=12.5)\n", 5);
	EXPECT_EQ(Lines, (std::vector<std::string>{"[frame 3] R = A.T.MakeRecord -> Amount=12.5 Count=4 Mood=Angry"}));
}

// The entry for frame 0 is written second but runs first, and the two for frame 2 keep their
// written order, giving 2.0 and then 6.0. The entry for frame 9 never runs, as playing ends at
// frame 8.
TEST_F(ContentTimelinePlayer, RunsEntriesAtTheirFrameInLineOrder)
{
	const std::vector<std::string> Lines = Play("At 2 Call A.T.Twice(Value=1)\n"
	                                            "At 0 Call A.T.Twice(Value=2)\n"
	                                            "At 2 Call A.T.Twice(Value=3)\n"
	                                            "At 9 Call A.T.Twice(Value=4)\n",
	                                            8);
	EXPECT_EQ(Lines, (std::vector<std::string>{"[frame 0] A.T.Twice -> ReturnValue=4.0", "[frame 2] A.T.Twice -> ReturnValue=2.0",
	                                           "[frame 2] A.T.Twice -> ReturnValue=6.0"}));
}

// The values pass through two references: First gives 1.25 and 2 to the second call, and Second
// gives 1.25 to Twice, which returns 2.5.
TEST_F(ContentTimelinePlayer, FeedsAFieldOfAnEarlierResultIntoAnArgument)
{
	const std::vector<std::string> Lines = Play("At 1 Call First = A.T.MakeRecord(Amount=1.25, Times=2)\n"
	                                            "At 2 Call Second = A.T.MakeRecord(Amount=@First.Amount, Times=@First.Count)\n"
	                                            "At 3 Call A.T.Twice(Value=@Second.Amount)\n",
	                                            3);
	EXPECT_EQ(Lines, (std::vector<std::string>{"[frame 1] First = A.T.MakeRecord -> Amount=1.25 Count=2 Mood=Calm",
	                                           "[frame 2] Second = A.T.MakeRecord -> Amount=1.25 Count=2 Mood=Calm",
	                                           "[frame 3] A.T.Twice -> ReturnValue=2.5"}));
}

// Both entries are on frame 1, so a result can already be used later in the same frame. @Rec
// without a field passes the whole record, and Total returns 1.5 * 3 = 4.5.
TEST_F(ContentTimelinePlayer, FeedsAWholeResultIntoAnArgument)
{
	const std::vector<std::string> Lines = Play("At 1 Call Rec = A.T.MakeRecord(Amount=1.5, Times=3)\n"
	                                            "At 1 Call A.T.Total(Source=@Rec)\n",
	                                            1);
	ASSERT_EQ(Lines.size(), 2u);
	EXPECT_EQ(Lines[1], "[frame 1] A.T.Total -> ReturnValue=4.5");
}

// The first call doubles 0.05 to 0.1 and the second doubles that result to 0.2. @One needs no
// field name, because the result is a plain float.
TEST_F(ContentTimelinePlayer, CopiesTheReferencedValueExactly)
{
	// 0.1 has no short decimal form in single precision: a trip through text could change it.
	const std::vector<std::string> Lines = Play("At 1 Call One = A.T.Twice(Value=0.05)\nAt 2 Call Two = A.T.Twice(Value=@One)\n", 2);
	ASSERT_EQ(Lines.size(), 2u);
	EXPECT_EQ(Lines[0], "[frame 1] One = A.T.Twice -> ReturnValue=0.1");
	EXPECT_EQ(Lines[1], "[frame 2] Two = A.T.Twice -> ReturnValue=0.2");
}

// A function that returns nothing prints "done". A.Heal has no component part and so calls the
// actor itself, whose Health rises from 0 to 3.
TEST_F(ContentTimelinePlayer, ReportsFunctionsWithoutResultAndCallsThem)
{
	const std::vector<std::string> Lines = Play("At 0 Call A.T.Touch()\nAt 1 Call A.Heal(Amount=3)\n", 1);
	EXPECT_EQ(Lines, (std::vector<std::string>{"[frame 0] A.T.Touch -> done", "[frame 1] A.Heal -> ReturnValue=3"}));
	// The printed line alone would not prove that Touch ran, so the counter on the live component
	// is checked too.
	UContentTestComponent* T = Component<UContentTestComponent>(TEXT("A"), TEXT("T"));
	ASSERT_NE(T, nullptr);
	EXPECT_EQ(T->Touches, 1);
}

// Inputs and calls end up in separate lists. The last entry frame counts both: it is 4 because of
// the input, although the only call is at frame 2.
TEST_F(ContentTimelinePlayer, KeepsInputEventsApartFromCalls)
{
	LoadOrFail(Tester + "At 4 Input Touch1 Pressed (X=1,Y=0)\nAt 2 Call A.T.Touch()\n");
	ASSERT_EQ(Timeline.Inputs.Num(), 1);
	EXPECT_EQ(Timeline.Inputs[0].Frame, 4);
	EXPECT_EQ(Utf8(Timeline.Inputs[0].Description), "Touch1 Pressed (X=1,Y=0)");
	EXPECT_EQ(Timeline.Inputs[0].Position, FVector2D(1.0, 0.0));
	EXPECT_EQ(Timeline.Calls.Num(), 1);
	EXPECT_EQ(Timeline.LastEntryFrame(), 4);
}

// The call resolves during the load while its target still exists. The actor is then destroyed and
// collected before the player is made, so running frame 1 must report the loss with the file and
// line of the entry.
TEST_F(ContentTimelinePlayer, FailsWhenTheTargetIsGone)
{
	LoadOrFail(Tester + "At 1 Call A.T.Touch()\n");
	Objects.FindActor(TEXT("A"))->Destroy();
	CollectGarbage();
	FTimelinePlayer Player(Timeline);
	TArray<FString> Lines;
	FContentError Failure;
	EXPECT_FALSE(Player.RunFrame(1, Lines, Failure));
	EXPECT_EQ(Utf8(Failure.ToString()), "Content/Maps/Test.level:6: Call 'A.T.Touch': its target no longer exists");
}

struct FResolveErrorCase
{
	const char* Name;
	const char* Entries;
	const char* Message;
};

// The fixture is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ContentTimelineResolverError : public FContentWorldFixture, public testing::WithParamInterface<FResolveErrorCase>
{
};

TEST_P(ContentTimelineResolverError, FailsTheLoadNamingTheCall)
{
	// Load returns its error as text, and no player is created, so these messages can only come
	// from loading.
	EXPECT_EQ(Load(Tester + GetParam().Entries), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContentTimelineResolverError,
    testing::Values(
        FResolveErrorCase{"UnknownActor", "At 1 Call B.T.Touch()\n",
                          "Content/Maps/Test.level:6: Call 'B.T.Touch': the level has no actor 'B'"},
        FResolveErrorCase{"UnknownComponent", "At 1 Call A.U.Touch()\n",
                          "Content/Maps/Test.level:6: Call 'A.U.Touch': actor 'A' has no component 'U'"},
        FResolveErrorCase{"UnknownFunction", "At 1 Call A.T.Tuch()\n",
                          "Content/Maps/Test.level:6: Call 'A.T.Tuch': class ContentTestComponent has no function 'Tuch'"},
        FResolveErrorCase{"MissingArgument", "At 1 Call A.T.MakeRecord(Amount=1)\n",
                          "Content/Maps/Test.level:6: Call 'A.T.MakeRecord': argument 'Times' is missing; MakeRecord takes Amount, Times"},
        FResolveErrorCase{"ExtraArgument", "At 1 Call A.T.MakeRecord(Amount=1, Times=2, Mood=Calm)\n",
                          "Content/Maps/Test.level:6: Call 'A.T.MakeRecord': MakeRecord has no parameter 'Mood'; it takes Amount, Times"},
        FResolveErrorCase{"ArgumentsToNone", "At 1 Call A.T.Touch(Now=1)\n",
                          "Content/Maps/Test.level:6: Call 'A.T.Touch': Touch has no parameter 'Now'; it takes no arguments"},
        FResolveErrorCase{"WrongValue", "At 1 Call A.T.Twice(Value=\"two\")\n",
                          "Content/Maps/Test.level:6: Call 'A.T.Twice': argument 'Value': expected a number (float), found '\"two\"'"},
        FResolveErrorCase{
            "ReferenceToNothing", "At 1 Call Nothing = A.T.Touch()\nAt 2 Call A.T.Twice(Value=@Nothing)\n",
            "Content/Maps/Test.level:7: Call 'A.T.Twice': argument 'Value' refers to '@Nothing', but that call returns nothing"},
        FResolveErrorCase{"UnknownField", "At 1 Call R = A.T.MakeRecord(Amount=1, Times=2)\nAt 2 Call A.T.Twice(Value=@R.Amout)\n",
                          "Content/Maps/Test.level:7: Call 'A.T.Twice': argument 'Value' refers to '@R.Amout', but the result of type "
                          "FContentTestRecord has no field 'Amout'"},
        FResolveErrorCase{"FieldOfANumber", "At 1 Call R = A.T.Twice(Value=1)\nAt 2 Call A.T.Twice(Value=@R.Amount)\n",
                          "Content/Maps/Test.level:7: Call 'A.T.Twice': argument 'Value' refers to '@R.Amount', but the result of type "
                          "float has no field 'Amount'"},
        FResolveErrorCase{"FieldOfAnotherType", "At 1 Call R = A.T.MakeRecord(Amount=1, Times=2)\nAt 2 Call A.T.Twice(Value=@R.Count)\n",
                          "Content/Maps/Test.level:7: Call 'A.T.Twice': argument 'Value' is of type float but '@R.Count' is of type int32"},
        FResolveErrorCase{
            "WholeOfAnotherType", "At 1 Call R = A.T.MakeRecord(Amount=1, Times=2)\nAt 2 Call A.T.Twice(Value=@R)\n",
            "Content/Maps/Test.level:7: Call 'A.T.Twice': argument 'Value' is of type float but '@R' is of type FContentTestRecord"}),
    [](const testing::TestParamInfo<FResolveErrorCase>& Info) { return std::string(Info.param.Name); });
