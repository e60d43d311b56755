/*
 * Checks which tick functions run in a frame and in what order, as they are registered, removed,
 * disabled or moved between groups. Functions named A to E append their letter to one shared
 * string, so a frame's order reads as a word such as "ABDEC". TickOnce clears that string, ticks
 * the world once and returns it. The parameterised tests make such changes from inside a running
 * tick and compare that frame with the next.
 */
#include "RecordingWorldFixture.h"

#include "Engine/Level.h"
#include "Engine/TickFunction.h"
#include "Templates/Function.h"

namespace
{
	// Appends its one-letter name to the frame's record, then does what the test asks of it.
	struct FRecordingTickFunction : public FTickFunction
	{
		TCHAR Name = TEXT('?');
		// Points at the fixture's string and is not owned. It has to be set before the first tick,
		// as ExecuteTick does not check it.
		FString* Record = nullptr;
		TFunction<void()> DuringTick;

		virtual void ExecuteTick(float DeltaTime, ELevelTick TickType, ENamedThreads::Type CurrentThread) override
		{
			// The letter goes in before the callback, so a function that unregisters itself while
			// ticking is still recorded for that frame.
			Record->AppendChar(Name);
			if (DuringTick)
			{
				DuringTick();
			}
		}

		virtual FString DiagnosticMessage() override { return FString::Printf(TEXT("%c"), Name); }
	};

	struct FRecordingTickFunctions
	{
		FRecordingTickFunction Functions[5];

		// Turns a letter into an index, so 'C' gives 2. Letters outside A to E would fall outside
		// the array.
		FRecordingTickFunction& operator[](TCHAR Name) { return Functions[Name - TEXT('A')]; }
	};

	class TickRegistrationFixture : public FRecordingWorldFixture
	{
	protected:
		void SetUp() override
		{
			FRecordingWorldFixture::SetUp();
			for (int32 Index = 0; Index < int32(UE_ARRAY_COUNT(Functions.Functions)); ++Index)
			{
				Functions.Functions[Index].Name = TCHAR(TEXT('A') + Index);
				Functions.Functions[Index].Record = &Record;
			}
		}

		// Registers the named functions with the persistent level, in the order given.
		void Register(const TCHAR* Names)
		{
			for (; *Names; ++Names)
			{
				Functions[*Names].RegisterTickFunction(World->PersistentLevel);
			}
		}

		// The names of the functions that ran in one frame, in the order they ran.
		std::string TickOnce()
		{
			// Without the reset the result would also hold the letters of earlier frames.
			Record.Reset();
			TickFrames(1);
			return TCHAR_TO_UTF8(*Record);
		}

		int32 NumRegistered() const { return World->PersistentLevel->GetNumTickFunctions(); }

		FString Record;
		FRecordingTickFunctions Functions;
	};

	using EngineTickRegistration = TickRegistrationFixture;
}

TEST_F(EngineTickRegistration, AFunctionRegisteredAgainMovesToTheEndOfItsGroup)
{
	Register(TEXT("ABCDE"));
	EXPECT_EQ(TickOnce(), "ABCDE");

	Functions['C'].UnRegisterTickFunction();
	EXPECT_FALSE(Functions['C'].IsTickFunctionRegistered());
	EXPECT_EQ(TickOnce(), "ABDE");

	Register(TEXT("C"));
	EXPECT_EQ(TickOnce(), "ABDEC");
	EXPECT_EQ(NumRegistered(), 5);
}

TEST_F(EngineTickRegistration, RegisteringTwiceWithTheSameLevelKeepsOneEntry)
{
	// The second A is ignored and does not move the entry: the result is "AB", not "BA". To move
	// to the end a function must be unregistered first.
	Register(TEXT("ABA"));
	EXPECT_EQ(TickOnce(), "AB");
	EXPECT_EQ(NumRegistered(), 2);
}

TEST_F(EngineTickRegistration, UnregisteringMostBetweenFramesKeepsTheOrderOfTheRest)
{
	Register(TEXT("ABCDE"));
	// Removing three of five leaves D and E, few enough for the list to be compacted. A then
	// registers as a new entry behind them, which gives "DEA".
	for (const TCHAR Name : {TEXT('A'), TEXT('C'), TEXT('B')})
	{
		Functions[Name].UnRegisterTickFunction();
	}
	EXPECT_EQ(NumRegistered(), 2);
	Register(TEXT("A"));
	EXPECT_EQ(TickOnce(), "DEA");

	// The survivors moved when the list was compacted: each must still be found where it now is.
	Functions['E'].UnRegisterTickFunction();
	Functions['D'].UnRegisterTickFunction();
	EXPECT_EQ(TickOnce(), "A");
	EXPECT_EQ(NumRegistered(), 1);
}

TEST_F(EngineTickRegistration, ADisabledFunctionKeepsItsPlace)
{
	Register(TEXT("ABCDE"));
	Functions['B'].SetTickFunctionEnable(false);
	Functions['D'].SetTickFunctionEnable(false);
	EXPECT_EQ(TickOnce(), "ACE");

	Functions['B'].SetTickFunctionEnable(true);
	EXPECT_EQ(TickOnce(), "ABCE");
	Functions['D'].SetTickFunctionEnable(true);
	EXPECT_EQ(TickOnce(), "ABCDE");
	// Disabled functions stay registered, which is how B and D came back in their old places.
	EXPECT_EQ(NumRegistered(), 5);
}

TEST_F(EngineTickRegistration, GroupsRunInFrameOrderAndAChangedGroupTakesEffectAtItsNextRun)
{
	Functions['A'].TickGroup = TG_PostPhysics;
	Functions['C'].TickGroup = TG_DuringPhysics;
	Register(TEXT("ABCD"));
	// B and D keep the default group, which runs first, then C during physics and A after it.
	EXPECT_EQ(TickOnce(), "BDCA");

	// B is met in its old, early group while its new one is still to come, so it runs later in the
	// same frame, after C.
	Functions['B'].TickGroup = TG_PostUpdateWork;
	Functions['A'].TickGroup = TG_PrePhysics;
	// A is met in its old group after the new one has run: it waits for the next frame.
	EXPECT_EQ(TickOnce(), "DCB");
	// A now runs in the first group but behind D, because it joined that group later.
	EXPECT_EQ(TickOnce(), "DACB");
}

namespace
{
	struct FDuringTickCase
	{
		const char* Name;
		// Sets what the functions do while they tick, before A, B and C are registered.
		void (*Arrange)(FRecordingTickFunctions& Functions, ULevel* Level);
		// Expected letters for the frame in which the callback first acts; SecondFrame shows what
		// lasts. Callbacks stay set, so they run again in the second frame if their function does.
		const char* FirstFrame;
		const char* SecondFrame;
	};

	class EngineTickDuringTick : public TickRegistrationFixture, public testing::WithParamInterface<FDuringTickCase>
	{
	};

	const FDuringTickCase DuringTickCases[] = {
	    {"RegisteredInTheRunningGroupWaitsForTheNextFrame",
	     [](FRecordingTickFunctions& Functions, ULevel* Level)
	     { Functions['A'].DuringTick = [&Functions, Level]() { Functions['D'].RegisterTickFunction(Level); }; },
	     "ABC", "ABCD"},
	    {"RegisteredInALaterGroupRunsThisFrame",
	     [](FRecordingTickFunctions& Functions, ULevel* Level)
	     {
		     // D's group comes after the one A runs in, so D can still run in the frame that
		     // registers it. A registers it again in the second frame, which must not add a second
		     // entry.
		     Functions['D'].TickGroup = TG_PostPhysics;
		     Functions['A'].DuringTick = [&Functions, Level]() { Functions['D'].RegisterTickFunction(Level); };
	     },
	     "ABCD", "ABCD"},
	    {"UnregisteredLaterInTheGroupIsSkipped",
	     [](FRecordingTickFunctions& Functions, ULevel*)
	     { Functions['A'].DuringTick = [&Functions]() { Functions['C'].UnRegisterTickFunction(); }; },
	     "AB", "AB"},
	    {"UnregisteringItselfFinishesItsTick",
	     [](FRecordingTickFunctions& Functions, ULevel*)
	     { Functions['B'].DuringTick = [&Functions]() { Functions['B'].UnRegisterTickFunction(); }; },
	     "ABC", "AC"},
	    {"DisabledLaterInTheGroupIsSkipped",
	     [](FRecordingTickFunctions& Functions, ULevel*)
	     { Functions['A'].DuringTick = [&Functions]() { Functions['C'].SetTickFunctionEnable(false); }; },
	     "AB", "AB"},
	};
}

TEST_P(EngineTickDuringTick, ChangesTheFramesThatFollowAsTheEngineDoes)
{
	const FDuringTickCase& Case = GetParam();
	// Arranging comes first so that groups and callbacks are in place before anything is
	// registered or ticked.
	Case.Arrange(Functions, World->PersistentLevel);
	Register(TEXT("ABC"));
	EXPECT_EQ(TickOnce(), Case.FirstFrame);
	EXPECT_EQ(TickOnce(), Case.SecondFrame);
}

INSTANTIATE_TEST_SUITE_P(EngineTick, EngineTickDuringTick, testing::ValuesIn(DuringTickCases),
                         [](const testing::TestParamInfo<FDuringTickCase>& Info) { return std::string(Info.param.Name); });
