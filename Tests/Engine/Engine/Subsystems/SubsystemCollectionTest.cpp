/*
 * Checks the lifetime of subsystems owned by game instances and local players. The test subsystems
 * write their Initialize and Deinitialize calls to the shared event log, under the name of their
 * owner, and the tests read counts and order back from it. Several tests make a second game
 * instance beside the fixture's own, to tell the owners apart or to watch a whole life from start
 * to shutdown. Such an instance must be ended by the test that made it.
 */
#include "EngineTestEventLog.h"
#include "GameWorldFixture.h"
#include "RecordingSubsystems.h"

#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"

namespace
{
	class EngineSubsystems : public FGameWorldFixture
	{
	protected:
		void SetUp() override
		{
			// Cleared before the base set-up, because that is when the first game instance
			// initialises its subsystems; clearing afterwards would lose the entries the tests
			// count.
			FEngineTestEventLog::Clear();
			FGameWorldFixture::SetUp();
		}

		// A second game instance of the same engine, initialised like the first.
		UGameInstance* MakeSecondInstance()
		{
			// The name matters: the tests find this instance's log entries by it.
			UGameInstance* Second = NewObject<UGameInstance>(Engine, TEXT("SecondInstance"));
			Second->InitializeStandalone(TEXT("SecondWorld"));
			return Second;
		}

		static void EndSecondInstance(UGameInstance* Second)
		{
			// Fetched before the shutdown, so the world can still be destroyed whatever the
			// instance lets go of.
			UWorld* SecondWorld = Second->GetWorld();
			Second->Shutdown();
			SecondWorld->DestroyWorld(true);
		}
	};
}

TEST_F(EngineSubsystems, EachGameInstanceHasItsOwnOneOfEveryConcreteSubsystemClass)
{
	UGameInstance* Second = MakeSecondInstance();
	URecordingGameSubsystem* First = GameInstance->GetSubsystem<URecordingGameSubsystem>();
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->GetGameInstance(), GameInstance);
	URecordingGameSubsystem* Other = UGameInstance::GetSubsystem<URecordingGameSubsystem>(Second);
	ASSERT_NE(Other, nullptr);
	EXPECT_NE(First, Other);
	EXPECT_EQ(Other->GetGameInstance(), Second);
	// Entries begin with the owner's name, so the same subsystem class is counted separately for
	// each instance.
	EXPECT_EQ(FEngineTestEventLog::Count(GameInstance->GetName() + TEXT(" RecordingGameSubsystem Initialize")), 1);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("SecondInstance RecordingGameSubsystem Initialize")), 1);
	// A class that declines creation and an abstract one both give null, and so does the static
	// lookup with a null instance.
	EXPECT_EQ(GameInstance->GetSubsystem<UDecliningGameSubsystem>(), nullptr);
	EXPECT_EQ(GameInstance->GetSubsystemBase(UAbstractGameSubsystem::StaticClass()), nullptr);
	EXPECT_EQ(UGameInstance::GetSubsystem<URecordingGameSubsystem>(nullptr), nullptr);
	EndSecondInstance(Second);
}

TEST_F(EngineSubsystems, ExistBeforePlayAndSurviveCollection)
{
	URecordingGameSubsystem* Subsystem = GameInstance->GetSubsystem<URecordingGameSubsystem>();
	ASSERT_NE(Subsystem, nullptr);
	EXPECT_FALSE(World->HasBegunPlay());
	// RF_NoFlags keeps no object for its flags alone, so the subsystem survives only if something
	// still refers to it.
	CollectGarbage(RF_NoFlags);
	EXPECT_EQ(GameInstance->GetSubsystem<URecordingGameSubsystem>(), Subsystem);
	EXPECT_TRUE(IsValid(Subsystem));
}

TEST_F(EngineSubsystems, ADependencyIsInitialisedFirstAndDeinitialisedLast)
{
	// A second instance is used so that both its start and its shutdown fall within the test.
	UGameInstance* Second = MakeSecondInstance();
	auto* Dependent = Second->GetSubsystem<UDependentGameSubsystem>();
	ASSERT_NE(Dependent, nullptr);
	EXPECT_EQ(Dependent->Dependency, Second->GetSubsystem<UDependencyGameSubsystem>());
	EndSecondInstance(Second);
	const TArray<FString> Events = FEngineTestEventLog::EventsOf(TEXT("SecondInstance"));
	const int32 DependencyUp = Events.Find(TEXT("DependencyGameSubsystem Initialize"));
	const int32 DependentUp = Events.Find(TEXT("DependentGameSubsystem Initialize"));
	const int32 DependentDown = Events.Find(TEXT("DependentGameSubsystem Deinitialize"));
	const int32 DependencyDown = Events.Find(TEXT("DependencyGameSubsystem Deinitialize"));
	// Find gives INDEX_NONE, which is -1, for a missing event, and that would pass the first
	// comparison. With this index known to be 0 or more, the rising chain below proves that the
	// other three events were found too.
	ASSERT_NE(DependencyUp, INDEX_NONE);
	EXPECT_LT(DependencyUp, DependentUp);
	EXPECT_LT(DependentUp, DependentDown);
	EXPECT_LT(DependentDown, DependencyDown);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("SecondInstance DependencyGameSubsystem Initialize")), 1);
	EXPECT_EQ(Second->GetSubsystem<UDependentGameSubsystem>(), nullptr);
}

TEST_F(EngineSubsystems, LocalPlayerSubsystemsFollowTheirPlayer)
{
	ULocalPlayer* Player = GetLocalPlayer();
	ASSERT_NE(Player, nullptr);
	URecordingPlayerSubsystem* Subsystem = ULocalPlayer::GetSubsystem<URecordingPlayerSubsystem>(Player);
	ASSERT_NE(Subsystem, nullptr);
	EXPECT_EQ(Subsystem->GetLocalPlayer(), Player);
	EXPECT_EQ(ULocalPlayer::GetSubsystem<URecordingPlayerSubsystem>(nullptr), nullptr);
	// Copied before the removal, so that building the log entry does not depend on the removed
	// player.
	const FString PlayerName = Player->GetName();
	ASSERT_TRUE(GameInstance->RemoveLocalPlayer(Player));
	EXPECT_EQ(FEngineTestEventLog::Count(PlayerName + TEXT(" RecordingPlayerSubsystem Deinitialize")), 1);
	EXPECT_EQ(Player->GetSubsystem<URecordingPlayerSubsystem>(), nullptr);
}

TEST_F(EngineSubsystems, ShutdownDeinitialisesEachSubsystemOnce)
{
	const FString Name = GameInstance->GetName();
	GameInstance->Shutdown();
	EXPECT_EQ(FEngineTestEventLog::Count(Name + TEXT(" RecordingGameSubsystem Deinitialize")), 1);
	EXPECT_EQ(GameInstance->GetSubsystem<URecordingGameSubsystem>(), nullptr);
	// The engine's own exit shuts the instance down again; nothing is deinitialised twice.
	Engine->PreExit();
	EXPECT_EQ(FEngineTestEventLog::Count(Name + TEXT(" RecordingGameSubsystem Deinitialize")), 1);
}
