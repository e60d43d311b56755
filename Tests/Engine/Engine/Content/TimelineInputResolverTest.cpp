/*
 * Checks how FTimelineInputResolver turns the written name, event and position of a timeline input
 * into a typed FTimelineInput. InputEntry builds the entry by hand, so no level is loaded and no
 * timeline runs. Two tables drive two parameterised tests: one lists entries that must resolve,
 * with the expected fields, and the other lists entries that must fail, with the exact message.
 */
#include "Content/TimelineInputResolver.h"

#include "ContentTestHelpers.h"

#include <gtest/gtest.h>

using ContentTest::Utf8;

namespace
{
	// Line and Frame are fixed and differ from each other, so the test can tell that each is
	// carried into its own field of the result.
	FTimelineEntryDescription InputEntry(const TCHAR* Name, const TCHAR* Event, const TCHAR* Position)
	{
		FTimelineEntryDescription Entry;
		Entry.Kind = ETimelineEntryKind::Input;
		Entry.Line = 7;
		Entry.Frame = 3;
		Entry.InputName = Name;
		Entry.InputEvent = Event;
		Entry.InputPosition = Position;
		return Entry;
	}

	// Input, Event and Position are the text as written; the fields after them are what Resolve
	// must make of it. Name becomes the end of the test's name, so it must be unique within the
	// table and hold only letters, digits and underscores.
	struct FInputCase
	{
		const char* Name;
		const TCHAR* Input;
		const TCHAR* Event;
		const TCHAR* Position;
		FTimelineInput::EDevice Device;
		FTimelineInput::EEvent Resolved;
		const char* Key;
		bool bHasPosition;
	};

	class TimelineInputResolver : public testing::TestWithParam<FInputCase>
	{
	};

	struct FInputErrorCase
	{
		const char* Name;
		const TCHAR* Input;
		const TCHAR* Event;
		const TCHAR* Position;
		const char* Problem;
	};

	class TimelineInputResolverError : public testing::TestWithParam<FInputErrorCase>
	{
	};
}

TEST_P(TimelineInputResolver, ReadsTheDeviceTheEventAndThePosition)
{
	const FInputCase& Case = GetParam();
	FTimelineInput Input;
	FString Problem;
	// Stops the test on a failure, since the checks below would otherwise read an Input that was
	// not resolved. The resolver's own message is printed with it.
	ASSERT_TRUE(FTimelineInputResolver::Resolve(InputEntry(Case.Input, Case.Event, Case.Position), Input, Problem)) << Utf8(Problem);
	EXPECT_EQ(Input.Line, 7);
	EXPECT_EQ(Input.Frame, 3);
	EXPECT_EQ(Input.Device, Case.Device);
	EXPECT_EQ(Input.Event, Case.Resolved);
	// The cursor has no key of its own, so its case expects the text None.
	EXPECT_EQ(Utf8(Input.Key.ToString()), Case.Key);
	EXPECT_EQ(Input.bHasPosition, Case.bHasPosition);
}

// A button or finger may be released without a position, and bHasPosition is then false. Touch10
// is the highest finger accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineInputResolver,
    testing::Values(FInputCase{"ButtonAtAPosition", TEXT("LeftMouseButton"), TEXT("Pressed"), TEXT("(X=640,Y=360)"),
                               FTimelineInput::EDevice::MouseButton, FTimelineInput::EEvent::Pressed, "LeftMouseButton", true},
                    FInputCase{"ButtonWhereTheCursorIs", TEXT("RightMouseButton"), TEXT("Released"), TEXT(""),
                               FTimelineInput::EDevice::MouseButton, FTimelineInput::EEvent::Released, "RightMouseButton", false},
                    FInputCase{"Cursor", TEXT("Cursor"), TEXT("Moved"), TEXT("(X=1.5,Y=2)"), FTimelineInput::EDevice::Cursor,
                               FTimelineInput::EEvent::Moved, "None", true},
                    FInputCase{"FingerLifted", TEXT("Touch10"), TEXT("Released"), TEXT(""), FTimelineInput::EDevice::Finger,
                               FTimelineInput::EEvent::Released, "Touch10", false}),
    [](const testing::TestParamInfo<FInputCase>& Info) { return std::string(Info.param.Name); });

TEST_P(TimelineInputResolverError, SaysWhatIsWrongAndHowToWriteIt)
{
	const FInputErrorCase& Case = GetParam();
	FTimelineInput Input;
	FString Problem;
	EXPECT_FALSE(FTimelineInputResolver::Resolve(InputEntry(Case.Input, Case.Event, Case.Position), Input, Problem));
	// Compares the whole message, so a change of wording in the resolver must be made in the table
	// too.
	EXPECT_EQ(Utf8(Problem), Case.Problem);
}

// Each case breaks one rule. Touch11 is one past the last finger, and Touch1 needs a position when
// Pressed although Touch10 above is Released without one. A position with only X fails on the
// missing Y.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimelineInputResolverError,
    testing::Values(FInputErrorCase{"UnknownInput", TEXT("Touch11"), TEXT("Pressed"), TEXT("(X=1,Y=2)"),
                                    "'Touch11' is not an input; write LeftMouseButton, RightMouseButton, MiddleMouseButton, Cursor or "
                                    "Touch1 to Touch10"},
                    FInputErrorCase{"ButtonsDoNotMove", TEXT("LeftMouseButton"), TEXT("Moved"), TEXT("(X=1,Y=2)"),
                                    "'Moved' is not an event of this input; write Pressed or Released"},
                    FInputErrorCase{"TheCursorOnlyMoves", TEXT("Cursor"), TEXT("Pressed"), TEXT("(X=1,Y=2)"),
                                    "'Pressed' is not an event of this input; write Moved"},
                    FInputErrorCase{"AFingerTouchesSomewhere", TEXT("Touch1"), TEXT("Pressed"), TEXT(""),
                                    "it needs a screen position; write (X=<Pixels>,Y=<Pixels>) after the event"},
                    FInputErrorCase{"APositionHasBothFields", TEXT("Cursor"), TEXT("Moved"), TEXT("(X=1)"),
                                    "position: field 'Y' is missing"}),
    [](const testing::TestParamInfo<FInputErrorCase>& Info) { return std::string(Info.param.Name); });
