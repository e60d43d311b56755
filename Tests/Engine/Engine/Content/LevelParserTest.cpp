/*
 * Checks how level text becomes a level description, without a world to load it into. Many tests
 * of correct input parse one shared text, GoodLevel, through ParseGood, and each compares one part
 * of the result, such as the components or the timeline. The parameterized test takes one broken
 * text per case and compares the complete message, so wording, line number and named place are all
 * fixed. Its cases are grouped by block structure, lines within blocks, level-wide lines and
 * timeline entries. Line numbers count from 1 at the start of each text.
 */
#include "Content/LevelParser.h"
#include "ContentTestHelpers.h"

#include <gtest/gtest.h>

using ContentTest::Text;
using ContentTest::Utf8;

namespace
{
	// Only a label: the text is passed in directly, and this path comes back in Level.File and at
	// the head of the error messages.
	const TCHAR* const LevelFile = TEXT("Content/Maps/Test.level");

	const char* const GoodLevel = R"LEVEL(# A level with everything in it
Level
Frames 90

Actor Station /Script/Engine.Actor
	Location (X=1,Y=2,Z=3)
	Set bHidden=True
	Component Mast /Script/Engine.SceneComponent
		Root
		Scale (X=2,Y=2,Z=2)
	End
	Component Vane /Script/Engine.SceneComponent
		Attach Mast
		Rotation (Pitch=0,Yaw=90,Roll=0)
	End
	Component Predictor /Script/Kelvoda.KelWeatherPredictor
		Set Label="a, b (c)"
	End
End

Actor Listener /Script/Engine.Actor
End

Bind Station.Predictor.OnChanged Listener.Receive
At 20 Call Second = Station.Predictor.PredictWeather(DayOfYear=@First.Temperature, Other=@First)
At 10 Call First = Station.Predictor.PredictWeather(DayOfYear=172, Label="x, y")
At 10 Call Station.Reset()
At 0 Input LeftMouseButton Pressed (X=1,Y=0)
)LEVEL";

	FLevelDescription ParseGood()
	{
		FLevelDescription Level;
		FContentError Error;
		// EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
		// a function that returns one. After a failed parse the level is returned with whatever it
		// then holds, so callers check array sizes before indexing.
		EXPECT_TRUE(FLevelParser::Parse(Text(GoodLevel), LevelFile, Level, Error)) << Utf8(Error.ToString());
		return Level;
	}
}

TEST(ContentLevelParser, ReadsHeaderAndActors)
{
	const FLevelDescription Level = ParseGood();
	EXPECT_EQ(Utf8(Level.File), "Content/Maps/Test.level");
	// The flag tells a level with a Frames line from one without; the number alone could not,
	// since 0 is a valid count.
	EXPECT_TRUE(Level.bHasFrames);
	EXPECT_EQ(Level.Frames, 90);
	ASSERT_EQ(Level.Actors.Num(), 2);

	const FActorDescription& Station = Level.Actors[0];
	EXPECT_EQ(Utf8(Station.Name), "Station");
	EXPECT_EQ(Utf8(Station.ClassPath), "/Script/Engine.Actor");
	EXPECT_EQ(Station.Line, 5);
	// One flag per part keeps a missing Rotation apart from one written as zero.
	EXPECT_TRUE(Station.Transform.bHasLocation);
	EXPECT_FALSE(Station.Transform.bHasRotation);
	EXPECT_FALSE(Station.Transform.bHasScale);
	EXPECT_EQ(Station.Transform.Location, FVector(1, 2, 3));
	EXPECT_EQ(Station.Transform.FirstLine, 6);
	ASSERT_EQ(Station.Properties.Num(), 1);
	EXPECT_EQ(Utf8(Station.Properties[0].Name), "bHidden");
	EXPECT_EQ(Utf8(Station.Properties[0].Value), "True");
	EXPECT_EQ(Station.Properties[0].Line, 7);

	EXPECT_EQ(Utf8(Level.Actors[1].Name), "Listener");
	EXPECT_EQ(Level.Actors[1].Components.Num(), 0);
	// An actor with nothing between Actor and End is valid, and has no transform rather than a
	// zero one.
	EXPECT_FALSE(Level.Actors[1].Transform.IsGiven());
}

TEST(ContentLevelParser, ReadsComponentsWithAttachmentAndTransforms)
{
	const FLevelDescription Level = ParseGood();
	ASSERT_EQ(Level.Actors.Num(), 2);
	const TArray<FComponentDescription>& Components = Level.Actors[0].Components;
	ASSERT_EQ(Components.Num(), 3);

	// Components stay in file order, so the index is the position of the Component block within
	// the actor.
	EXPECT_EQ(Utf8(Components[0].Name), "Mast");
	EXPECT_TRUE(Components[0].bIsRoot);
	EXPECT_EQ(Components[0].RootLine, 9);
	EXPECT_TRUE(Components[0].Transform.bHasScale);
	EXPECT_EQ(Components[0].Transform.Scale, FVector(2, 2, 2));

	EXPECT_EQ(Utf8(Components[1].Name), "Vane");
	EXPECT_FALSE(Components[1].bIsRoot);
	EXPECT_EQ(Utf8(Components[1].AttachParent), "Mast");
	EXPECT_EQ(Components[1].AttachLine, 13);
	// FRotator takes pitch, yaw and roll in that order, so the yaw of 90 is the middle number.
	EXPECT_EQ(Components[1].Transform.Rotation, FRotator(0, 90, 0));

	EXPECT_EQ(Utf8(Components[2].ClassPath), "/Script/Kelvoda.KelWeatherPredictor");
	// Neither Root nor Attach is given. The parser leaves the parent empty instead of choosing
	// one; the loader decides what that means.
	EXPECT_TRUE(Components[2].AttachParent.IsEmpty());
	ASSERT_EQ(Components[2].Properties.Num(), 1);
	// The value is kept as written, quotes included, and is not converted here; the comma inside
	// the quotes does not end it.
	EXPECT_EQ(Utf8(Components[2].Properties[0].Value), "\"a, b (c)\"");
}

TEST(ContentLevelParser, ReadsBindings)
{
	const FLevelDescription Level = ParseGood();
	ASSERT_EQ(Level.Bindings.Num(), 1);
	const FDelegateBindingDescription& Binding = Level.Bindings[0];
	EXPECT_EQ(Binding.Line, 24);
	// The last part of a dotted path is the member, and what precedes it is the object.
	// Station.Predictor.OnChanged gives actor, component and delegate; Listener.Receive has only
	// two parts, so the component stays empty and the actor itself is the target.
	EXPECT_EQ(Utf8(Binding.Source.ToString()), "Station.Predictor");
	EXPECT_EQ(Utf8(Binding.DelegateName), "OnChanged");
	EXPECT_EQ(Utf8(Binding.Target.ToString()), "Listener");
	EXPECT_TRUE(Binding.Target.ComponentName.IsEmpty());
	EXPECT_EQ(Utf8(Binding.FunctionName), "Receive");
}

TEST(ContentLevelParser, OrdersTheTimelineByFrameThenLine)
{
	const FLevelDescription Level = ParseGood();
	// Three calls and one input share a single list, so the indexes below depend on the sort.
	ASSERT_EQ(Level.Timeline.Num(), 4);
	EXPECT_EQ(Level.Timeline[0].Kind, ETimelineEntryKind::Input);
	EXPECT_EQ(Level.Timeline[0].Frame, 0);
	EXPECT_EQ(Utf8(Level.Timeline[1].ResultName), "First");
	EXPECT_EQ(Level.Timeline[1].Line, 26);
	EXPECT_EQ(Utf8(Level.Timeline[2].DescribeCall()), "Station.Reset");
	EXPECT_EQ(Level.Timeline[2].Line, 27);
	EXPECT_EQ(Utf8(Level.Timeline[3].ResultName), "Second");
	EXPECT_EQ(Level.Timeline[3].Frame, 20);
}

TEST(ContentLevelParser, ReadsCallArgumentsAndReferences)
{
	const FLevelDescription Level = ParseGood();
	ASSERT_EQ(Level.Timeline.Num(), 4);
	const FTimelineEntryDescription& First = Level.Timeline[1];
	// The result name is part of the description only when the call has one; Station.Reset in the
	// ordering test shows the bare form.
	EXPECT_EQ(Utf8(First.DescribeCall()), "First = Station.Predictor.PredictWeather");
	ASSERT_EQ(First.Arguments.Num(), 2);
	EXPECT_EQ(Utf8(First.Arguments[0].Name), "DayOfYear");
	EXPECT_EQ(Utf8(First.Arguments[0].Value), "172");
	EXPECT_FALSE(First.Arguments[0].bIsReference);
	// The comma between the quotes does not separate arguments, so there are two here and not
	// three.
	EXPECT_EQ(Utf8(First.Arguments[1].Value), "\"x, y\"");

	// Empty parentheses give no arguments, not one empty argument.
	EXPECT_EQ(Level.Timeline[2].Arguments.Num(), 0);

	const FTimelineEntryDescription& Second = Level.Timeline[3];
	ASSERT_EQ(Second.Arguments.Num(), 2);
	// '@' marks a reference to the result of another call. @First.Temperature is split into result
	// and field; @First alone means the whole result and leaves the field empty.
	EXPECT_TRUE(Second.Arguments[0].bIsReference);
	EXPECT_EQ(Utf8(Second.Arguments[0].ReferencedResult), "First");
	EXPECT_EQ(Utf8(Second.Arguments[0].ReferencedField), "Temperature");
	EXPECT_TRUE(Second.Arguments[1].bIsReference);
	EXPECT_TRUE(Second.Arguments[1].ReferencedField.IsEmpty());
}

TEST(ContentLevelParser, KeepsInputEvents)
{
	const FLevelDescription Level = ParseGood();
	ASSERT_FALSE(Level.Timeline.IsEmpty());
	const FTimelineEntryDescription& Input = Level.Timeline[0];
	EXPECT_EQ(Utf8(Input.InputName), "LeftMouseButton");
	EXPECT_EQ(Utf8(Input.InputEvent), "Pressed");
	// The position is kept as its written text, parentheses included, and not split into numbers.
	EXPECT_EQ(Utf8(Input.InputPosition), "(X=1,Y=0)");
	EXPECT_EQ(Input.Line, 28);
}

TEST(ContentLevelParser, ReadsTheGameModeLine)
{
	FLevelDescription Level;
	FContentError Error;
	ASSERT_TRUE(FLevelParser::Parse(Text("Level\n\nGameMode /Script/Engine.GameModeBase\n"), LevelFile, Level, Error))
	    << Utf8(Error.ToString());
	EXPECT_EQ(Utf8(Level.GameModeClassPath), "/Script/Engine.GameModeBase");
	EXPECT_EQ(Level.GameModeLine, 3);
}

TEST(ContentLevelParser, LevelWithoutFramesOrActorsIsValid)
{
	FLevelDescription Level;
	FContentError Error;
	// The Level line alone is enough for a valid file.
	ASSERT_TRUE(FLevelParser::Parse(Text("Level\n"), LevelFile, Level, Error)) << Utf8(Error.ToString());
	EXPECT_FALSE(Level.bHasFrames);
	EXPECT_TRUE(Level.Actors.IsEmpty());
	EXPECT_TRUE(Level.Timeline.IsEmpty());
}

// The struct has external linkage, so its name must not be reused for a different struct in
// another file of the same test program.
struct FLevelErrorCase
{
	// Becomes the last part of the test's name through the lambda given to each
	// INSTANTIATE_TEST_SUITE_P, so it must be unique within its group and hold only letters,
	// digits and '_'.
	const char* Name;
	const char* Input;
	const char* Message;
};

// The parser needs no world, so this derives from the plain gtest base rather than the world
// fixture.
class ContentLevelParserError : public testing::TestWithParam<FLevelErrorCase>
{
};

TEST_P(ContentLevelParserError, NamesFileLineAndPlace)
{
	FLevelDescription Level;
	FContentError Error;
	EXPECT_FALSE(FLevelParser::Parse(Text(GetParam().Input), LevelFile, Level, Error));
	// The whole message is compared, so a case also fails when the right error names a wrong line.
	EXPECT_EQ(Utf8(Error.ToString()), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Structure, ContentLevelParserError,
    testing::Values(
        FLevelErrorCase{"Empty", "\n# nothing\n", "Content/Maps/Test.level: the file is empty; a level starts with 'Level'"},
        FLevelErrorCase{"NoLevelLine", "Actor A /Script/Engine.Actor\nEnd\n",
                        "Content/Maps/Test.level:1: a level starts with the line 'Level'"},
        FLevelErrorCase{"LevelWithWords", "Level Sample\n", "Content/Maps/Test.level:1: a level starts with the line 'Level'"},
        FLevelErrorCase{"LevelTwice", "Level\nLevel\n", "Content/Maps/Test.level:2: 'Level' is given twice"},
        FLevelErrorCase{"UnknownKeyword", "Level\nActer A /Script/Engine.Actor\n", "Content/Maps/Test.level:2: unknown keyword 'Acter'"},
        FLevelErrorCase{"KeywordCase", "Level\nactor A /Script/Engine.Actor\n", "Content/Maps/Test.level:2: unknown keyword 'actor'"},
        FLevelErrorCase{"ActorWithoutClass", "Level\nActor Station\n", "Content/Maps/Test.level:2: write it as 'Actor <Name> <ClassPath>'"},
        FLevelErrorCase{"ActorBadName", "Level\nActor 1Station /Script/Engine.Actor\n",
                        "Content/Maps/Test.level:2: '1Station' is not a name: use letters, digits and '_'"},
        FLevelErrorCase{"ActorBadClassPath", "Level\nActor Station Actor\n",
                        "Content/Maps/Test.level:2: Actor 'Station': 'Actor' is not a class path such as /Script/Engine.Actor"},
        FLevelErrorCase{"ActorTwice", "Level\nActor A /Script/Engine.Actor\nEnd\nActor a /Script/Engine.Actor\nEnd\n",
                        "Content/Maps/Test.level:4: Actor 'a' is already declared on line 2"},
        FLevelErrorCase{"ActorInsideActor", "Level\nActor A /Script/Engine.Actor\nActor B /Script/Engine.Actor\n",
                        "Content/Maps/Test.level:3: Actor 'A' is still open: close it with 'End' first"},
        FLevelErrorCase{"ActorNotClosed", "Level\nActor A /Script/Engine.Actor\n  Component C /Script/Engine.SceneComponent\n",
                        "Content/Maps/Test.level:3: Actor 'A' component 'C' is not closed with 'End'"},
        FLevelErrorCase{"EndWithoutBlock", "Level\nEnd\n",
                        "Content/Maps/Test.level:2: 'End' without an open 'Actor', 'Component' or 'Defaults'"},
        FLevelErrorCase{"EndWithWords", "Level\nActor A /Script/Engine.Actor\nEnd Actor\n",
                        "Content/Maps/Test.level:3: 'End' takes no words"},
        FLevelErrorCase{"ComponentOutsideActor", "Level\nComponent C /Script/Engine.SceneComponent\n",
                        "Content/Maps/Test.level:2: 'Component' outside an actor: components are declared between 'Actor' and 'End'"},
        FLevelErrorCase{
            "ComponentInsideComponent",
            "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.SceneComponent\nComponent D /Script/Engine.SceneComponent\n",
            "Content/Maps/Test.level:4: Actor 'A' component 'C' is still open: close it with 'End' first"},
        FLevelErrorCase{"ComponentTwice",
                        "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.SceneComponent\nEnd\nComponent C "
                        "/Script/Engine.SceneComponent\n",
                        "Content/Maps/Test.level:5: Actor 'A': component 'C' is already declared on line 3"}),
    [](const testing::TestParamInfo<FLevelErrorCase>& Info) { return std::string(Info.param.Name); });

// Location, Rotation and Scale need their fields under the right names: (X=1,Y=2) fails for the
// missing Z, and Rotation refuses X because it takes Pitch, Yaw and Roll. Property names ignore
// case, so 'health' repeats 'Health'. A component may have Root or Attach but not both. A parent
// must be declared earlier in the same actor; in AttachToLaterComponent D does exist, but only
// after C. With that rule attachments cannot form a loop, and a parent is already known when its
// child is read.
INSTANTIATE_TEST_SUITE_P(
    Members, ContentLevelParserError,
    testing::Values(
        FLevelErrorCase{"SetOutsideActor", "Level\nSet Health=3\n",
                        "Content/Maps/Test.level:2: 'Set' outside an actor: it belongs between 'Actor' and 'End'"},
        FLevelErrorCase{"SetWithoutEquals", "Level\nActor A /Script/Engine.Actor\nSet Health 3\n",
                        "Content/Maps/Test.level:3: Actor 'A': write it as 'Set <Property>=<Value>'"},
        FLevelErrorCase{"SetWithoutValue", "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.SceneComponent\nSet Health=\n",
                        "Content/Maps/Test.level:4: Actor 'A' component 'C': property 'Health' has no value"},
        FLevelErrorCase{"SetTwice", "Level\nActor A /Script/Engine.Actor\nSet Health=3\nSet health=4\n",
                        "Content/Maps/Test.level:4: Actor 'A': property 'health' is already set on line 3"},
        FLevelErrorCase{"LocationMissingField", "Level\nActor A /Script/Engine.Actor\nLocation (X=1,Y=2)\n",
                        "Content/Maps/Test.level:3: Actor 'A': Location: field 'Z' is missing"},
        FLevelErrorCase{"ScaleNotANumber", "Level\nActor A /Script/Engine.Actor\nScale (X=1,Y=big,Z=1)\n",
                        "Content/Maps/Test.level:3: Actor 'A': Scale: field 'Y': 'big' is not a number"},
        FLevelErrorCase{"RotationWrongFields", "Level\nActor A /Script/Engine.Actor\nRotation (X=1,Y=2,Z=3)\n",
                        "Content/Maps/Test.level:3: Actor 'A': Rotation: unknown field 'X'"},
        FLevelErrorCase{"RotationTwice",
                        "Level\nActor A /Script/Engine.Actor\nRotation (Pitch=0,Yaw=0,Roll=0)\nRotation (Pitch=0,Yaw=0,Roll=0)\n",
                        "Content/Maps/Test.level:4: Actor 'A': 'Rotation' is given twice"},
        FLevelErrorCase{"RootOnActor", "Level\nActor A /Script/Engine.Actor\nRoot\n",
                        "Content/Maps/Test.level:3: Actor 'A': 'Root' belongs inside a component"},
        FLevelErrorCase{"RootWithWords", "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.SceneComponent\nRoot C\n",
                        "Content/Maps/Test.level:4: Actor 'A' component 'C': 'Root' takes no words"},
        FLevelErrorCase{"TwoRoots",
                        "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.SceneComponent\nRoot\nEnd\nComponent D "
                        "/Script/Engine.SceneComponent\nRoot\n",
                        "Content/Maps/Test.level:7: Actor 'A' component 'D': component 'C' is already the root"},
        FLevelErrorCase{"RootAndAttach",
                        "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.SceneComponent\nRoot\nAttach Root\n",
                        "Content/Maps/Test.level:5: Actor 'A' component 'C': 'Root' or 'Attach' is already given on line 4"},
        FLevelErrorCase{"AttachToUnknown", "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.SceneComponent\nAttach Mast\n",
                        "Content/Maps/Test.level:4: Actor 'A' component 'C': no component 'Mast' is declared before it in this actor"},
        FLevelErrorCase{"AttachToSelf", "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.SceneComponent\nAttach C\n",
                        "Content/Maps/Test.level:4: Actor 'A' component 'C': a component cannot attach to itself"},
        FLevelErrorCase{"AttachToLaterComponent",
                        "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.SceneComponent\nAttach D\nEnd\nComponent D "
                        "/Script/Engine.SceneComponent\nEnd\nEnd\n",
                        "Content/Maps/Test.level:4: Actor 'A' component 'C': no component 'D' is declared before it in this actor"},
        FLevelErrorCase{"AttachWithoutParent", "Level\nActor A /Script/Engine.Actor\nComponent C /Script/Engine.SceneComponent\nAttach\n",
                        "Content/Maps/Test.level:4: Actor 'A' component 'C': write it as 'Attach <Component>' or 'Attach Root'"}),
    [](const testing::TestParamInfo<FLevelErrorCase>& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    LevelWide, ContentLevelParserError,
    testing::Values(
        FLevelErrorCase{"FramesTwice", "Level\nFrames 10\nFrames 20\n", "Content/Maps/Test.level:3: 'Frames' is given twice"},
        FLevelErrorCase{"FramesNotANumber", "Level\nFrames ten\n",
                        "Content/Maps/Test.level:2: Frames: 'ten' is not a number of frames (0 or more)"},
        FLevelErrorCase{"FramesBeyondADay", "Level\nFrames 5184001\n",
                        "Content/Maps/Test.level:2: Frames: 5184001 is more than a level can play; give at most 5184000 frames (a day "
                        "at 60 frames a second)"},
        FLevelErrorCase{"FramesBeyondTheCounter", "Level\nFrames 2147483647\n",
                        "Content/Maps/Test.level:2: Frames: 2147483647 is more than a level can play; give at most 5184000 frames (a "
                        "day at 60 frames a second)"},
        FLevelErrorCase{"DefaultsWithoutClass", "Level\nDefaults\nEnd\n",
                        "Content/Maps/Test.level:2: write it as 'Defaults <ClassPath>', such as 'Defaults "
                        "/Script/Kelvoda.KELPlayerController'"},
        FLevelErrorCase{
            "DefaultsTakeOnlySet", "Level\nDefaults /Script/Engine.Actor\nLocation (X=0,Y=0,Z=0)\nEnd\n",
            "Content/Maps/Test.level:3: 'Location' inside Defaults '/Script/Engine.Actor': class defaults take only 'Set' lines"},
        FLevelErrorCase{"ActorInsideDefaults", "Level\nDefaults /Script/Engine.Actor\nActor A /Script/Engine.Actor\n",
                        "Content/Maps/Test.level:3: Defaults '/Script/Engine.Actor' is still open: close it with 'End' first"},
        FLevelErrorCase{"DefaultsNotClosed", "Level\nDefaults /Script/Engine.Actor\nSet bHidden=True\n",
                        "Content/Maps/Test.level:2: Defaults '/Script/Engine.Actor' is not closed with 'End'"},
        FLevelErrorCase{"AtInsideDefaults", "Level\nDefaults /Script/Engine.Actor\nAt 1 Call A.F()\n",
                        "Content/Maps/Test.level:3: 'At' inside Defaults '/Script/Engine.Actor': close the defaults with 'End' first"},
        FLevelErrorCase{"FramesInsideActor", "Level\nActor A /Script/Engine.Actor\nFrames 10\n",
                        "Content/Maps/Test.level:3: 'Frames' inside Actor 'A': close the actor with 'End' first"},
        FLevelErrorCase{"GameModeTwice", "Level\nGameMode /Script/Engine.GameModeBase\nGameMode /Script/Engine.GameModeBase\n",
                        "Content/Maps/Test.level:3: 'GameMode' is given twice (first on line 2)"},
        FLevelErrorCase{"GameModeWithoutClass", "Level\nGameMode\n",
                        "Content/Maps/Test.level:2: write it as 'GameMode <ClassPath>', such as 'GameMode /Script/Engine.GameModeBase'"},
        FLevelErrorCase{"GameModeNotAPath", "Level\nGameMode GameModeBase\n",
                        "Content/Maps/Test.level:2: write it as 'GameMode <ClassPath>', such as 'GameMode /Script/Engine.GameModeBase'"},
        FLevelErrorCase{"GameModeInsideActor", "Level\nActor A /Script/Engine.Actor\nGameMode /Script/Engine.GameModeBase\n",
                        "Content/Maps/Test.level:3: 'GameMode' inside Actor 'A': close the actor with 'End' first"},
        FLevelErrorCase{"BindOneWord", "Level\nBind A.OnChanged\n",
                        "Content/Maps/Test.level:2: write it as 'Bind <Actor>[.<Component>].<Delegate> <Actor>[.<Component>].<Function>'"},
        FLevelErrorCase{"BindWithoutMember", "Level\nBind A B.Receive\n",
                        "Content/Maps/Test.level:2: write it as 'Bind <Actor>[.<Component>].<Delegate> <Actor>[.<Component>].<Function>'"}),
    [](const testing::TestParamInfo<FLevelErrorCase>& Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(
    Timeline, ContentLevelParserError,
    testing::Values(
        FLevelErrorCase{"BadFrame", "Level\nAt soon Call A.F()\n",
                        "Content/Maps/Test.level:2: At: 'soon' is not a frame number (0 or more)"},
        FLevelErrorCase{"FrameBeyondADay", "Level\nAt 5184001 Call A.F()\n",
                        "Content/Maps/Test.level:2: At: frame 5184001 lies beyond what a level can play; a level plays at most 5184000 "
                        "frames (a day at 60 frames a second)"},
        FLevelErrorCase{"NegativeFrame", "Level\nAt -1 Call A.F()\n",
                        "Content/Maps/Test.level:2: At: '-1' is not a frame number (0 or more)"},
        FLevelErrorCase{"UnknownEntry", "Level\nAt 1 Run A.F()\n",
                        "Content/Maps/Test.level:2: At: unknown timeline entry 'Run'; an entry is 'Call' or 'Input'"},
        FLevelErrorCase{"CallWithoutParentheses", "Level\nAt 1 Call A.F\n",
                        "Content/Maps/Test.level:2: At: 'A.F' is not a call; write it as 'At <Frame> Call [<Result> =] "
                        "<Actor>[.<Component>].<Function>(<Name>=<Value>, ...)'"},
        FLevelErrorCase{"CallWithoutFunction", "Level\nAt 1 Call Station()\n",
                        "Content/Maps/Test.level:2: At: 'Station' does not name a function; write <Actor>.<Function> or "
                        "<Actor>.<Component>.<Function>"},
        FLevelErrorCase{"CallTooDeep", "Level\nAt 1 Call A.B.C.F()\n",
                        "Content/Maps/Test.level:2: At: 'A.B.C.F' does not name a function; write <Actor>.<Function> or "
                        "<Actor>.<Component>.<Function>"},
        FLevelErrorCase{"BadResultName", "Level\nAt 1 Call Day 1 = A.F()\n",
                        "Content/Maps/Test.level:2: At: 'Day 1' is not a result name; write it as 'At <Frame> Call [<Result> =] "
                        "<Actor>[.<Component>].<Function>(<Name>=<Value>, ...)'"},
        FLevelErrorCase{"ArgumentWithoutName", "Level\nAt 1 Call A.F(172)\n",
                        "Content/Maps/Test.level:2: At: '172' is not an argument; write <Name>=<Value>"},
        FLevelErrorCase{"ArgumentWithoutValue", "Level\nAt 1 Call A.F(Day=)\n",
                        "Content/Maps/Test.level:2: At: argument 'Day' has no value"},
        FLevelErrorCase{"ArgumentTwice", "Level\nAt 1 Call A.F(Day=1, Day=2)\n",
                        "Content/Maps/Test.level:2: At: argument 'Day' is given twice"},
        FLevelErrorCase{"UnclosedQuote", "Level\nAt 1 Call A.F(Label=\"open)\n",
                        "Content/Maps/Test.level:2: At: arguments: a quote is not closed"},
        FLevelErrorCase{"TrailingCall", "Level\nAt 1 Call A.F(X=1)(Y=2)\n",
                        "Content/Maps/Test.level:2: At: arguments: ')' without a matching '('"},
        FLevelErrorCase{"BadReference", "Level\nAt 1 Call A.F(Day=@)\n",
                        "Content/Maps/Test.level:2: At: argument 'Day': '@' is not a reference; write @<Result> or @<Result>.<Field>"},
        FLevelErrorCase{"DeepReference", "Level\nAt 1 Call A.F(Day=@D.X.Y)\n",
                        "Content/Maps/Test.level:2: At: argument 'Day': '@D.X.Y' is not a reference; write @<Result> or @<Result>.<Field>"},
        FLevelErrorCase{
            "UnknownResult", "Level\nAt 1 Call A.F(Day=@Day0.Temperature)\n",
            "Content/Maps/Test.level:2: Call 'A.F': argument 'Day' refers to '@Day0', which no call names; refer only to earlier results"},
        FLevelErrorCase{"LaterResult", "Level\nAt 1 Call Day1 = A.F(Day=@Day2.Temperature)\nAt 2 Call Day2 = A.F(Day=1)\n",
                        "Content/Maps/Test.level:2: Call 'Day1 = A.F': argument 'Day' refers to '@Day2', which runs later (frame 2, line "
                        "3); refer only to earlier results"},
        FLevelErrorCase{"LaterLineSameFrame", "Level\nAt 5 Call Day1 = A.F(Day=@Day2)\nAt 5 Call Day2 = A.F(Day=1)\n",
                        "Content/Maps/Test.level:2: Call 'Day1 = A.F': argument 'Day' refers to '@Day2', which runs later (frame 5, line "
                        "3); refer only to earlier results"},
        FLevelErrorCase{"OwnResult", "Level\nAt 5 Call Day1 = A.F(Day=@Day1)\n",
                        "Content/Maps/Test.level:2: Call 'Day1 = A.F': argument 'Day' refers to '@Day1', which is this call's own result; "
                        "refer only to earlier results"},
        FLevelErrorCase{"ResultNameTwice", "Level\nAt 1 Call Day = A.F()\nAt 2 Call day = A.G()\n",
                        "Content/Maps/Test.level:3: Call 'day': the result name is already used on line 2"},
        FLevelErrorCase{"ResultNameThriceOutOfFrameOrder", "Level\nAt 3 Call Day = A.F()\nAt 2 Call Day = A.G()\nAt 1 Call Day = A.H()\n",
                        "Content/Maps/Test.level:4: Call 'Day': the result name is already used on line 2"},
        FLevelErrorCase{"InputTooShort", "Level\nAt 1 Input LeftMouseButton\n",
                        "Content/Maps/Test.level:2: At: write it as 'At <Frame> Input <Input> <Event> [(X=<Pixels>,Y=<Pixels>)]'"},
        FLevelErrorCase{"AtInsideActor", "Level\nActor A /Script/Engine.Actor\nAt 1 Call A.F()\n",
                        "Content/Maps/Test.level:3: 'At' inside Actor 'A': close the actor with 'End' first"}),
    [](const testing::TestParamInfo<FLevelErrorCase>& Info) { return std::string(Info.param.Name); });
