/*
 * Checks that the script events of actors and components fire once per engine call, in order, and
 * exist as reflected functions. A recording actor with a root and a child component writes to
 * FEngineTestEventLog, and the tests count or compare its entries. The log is shared, so a test
 * that wants a single frame's entries clears it first.
 */
#include "RecordingWorldFixture.h"

#include "LifecycleRecordingActor.h"
#include "LifecycleRecordingComponent.h"

namespace
{
	// Each engine call of a native virtual reaches the script event of the same name exactly once,
	// through ProcessEvent with the event's reflected function.
	struct FEventCase
	{
		const char* Name;
		// The whole log entry: object name, the word Event, then the function. The object name has
		// to match the one passed to Spawn.
		const TCHAR* Entry;
		int32 ExpectedAfterBeginPlayAnd3Ticks;
	};

	class BlueprintEvents : public FRecordingWorldFixture, public testing::WithParamInterface<FEventCase>
	{
	};
}

TEST_P(BlueprintEvents, FireOncePerEngineCall)
{
	World->BeginPlay();
	// Spawned into a world already playing, so begin play fires without a further call, and the
	// three frames then give three ticks.
	Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	TickFrames(3);
	EXPECT_EQ(FEngineTestEventLog::Count(GetParam().Entry), GetParam().ExpectedAfterBeginPlayAnd3Ticks);
}

// The last row expects 0, which catches an end play event fired while the actor is still playing.
INSTANTIATE_TEST_SUITE_P(EngineEvents, BlueprintEvents,
                         testing::Values(FEventCase{"ActorBeginPlay", TEXT("Recorder Event ReceiveBeginPlay"), 1},
                                         FEventCase{"ActorTick", TEXT("Recorder Event ReceiveTick"), 3},
                                         FEventCase{"ComponentBeginPlay", TEXT("Root Event ReceiveBeginPlay"), 1},
                                         FEventCase{"ComponentTick", TEXT("Root Event ReceiveTick"), 3},
                                         FEventCase{"NoEndPlayWhilePlaying", TEXT("Recorder Event ReceiveEndPlay"), 0}),
                         [](const testing::TestParamInfo<FEventCase>& Info) { return std::string(Info.param.Name); });

using EngineBlueprintEventsOnce = FRecordingWorldFixture;

TEST_F(EngineBlueprintEventsOnce, TickEventCarriesTheDeltaAndActorsTickBeforeTheirComponents)
{
	World->BeginPlay();
	ALifecycleRecordingActor* Actor = Spawn<ALifecycleRecordingActor>(TEXT("Recorder"));
	// Drops the entries made by spawning, so that the list below holds one frame only.
	FEngineTestEventLog::Clear();
	TickFrames(1);

	EXPECT_FLOAT_EQ(Actor->LastReceiveTickDelta, FrameDelta);
	const TArray<FString> Expected = {
	    TEXT("Recorder Event ReceiveTick"),
	    TEXT("Root Event ReceiveTick"),
	    TEXT("Child Event ReceiveTick"),
	};
	// Comparing the full list checks the order and also that no other event was logged.
	EXPECT_EQ(FEngineTestEventLog::Entries(), Expected);
}

TEST_F(EngineBlueprintEventsOnce, EventsAreReflectedFunctionsOfTheEngineClasses)
{
	struct FEventName
	{
		UClass* Class;
		const TCHAR* Name;
	};
	const FEventName Events[] = {
	    {AActor::StaticClass(), TEXT("ReceiveBeginPlay")},     {AActor::StaticClass(), TEXT("ReceiveTick")},
	    {AActor::StaticClass(), TEXT("ReceiveEndPlay")},       {UActorComponent::StaticClass(), TEXT("ReceiveBeginPlay")},
	    {UActorComponent::StaticClass(), TEXT("ReceiveTick")}, {UActorComponent::StaticClass(), TEXT("ReceiveEndPlay")},
	};
	for (const FEventName& Event : Events)
	{
		UFunction* Function = Event.Class->FindFunctionByName(FName(Event.Name));
		// Stops at the first missing event, since Function is dereferenced next.
		ASSERT_NE(Function, nullptr) << TCHAR_TO_UTF8(Event.Name);
		EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintEvent)) << TCHAR_TO_UTF8(Event.Name);
		// An event without FUNC_Native has no C++ body of its own; the script supplies it.
		EXPECT_FALSE(Function->HasAnyFunctionFlags(FUNC_Native)) << TCHAR_TO_UTF8(Event.Name);
	}
}
