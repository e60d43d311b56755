/*
 * Checks the game mode's class defaults, the controller that a started level gives the player, and
 * that each frame runs a pawn's Blueprint tick event once. The first test only reads class default
 * objects, while the others build a world through the shared fixtures.
 */
#include "KELGameMode.h"

#include "EngineTestEventLog.h"
#include "GameFramework/WorldSettings.h"
#include "GameWorldFixture.h"
#include "KELPlayerController.h"
#include "KELPlayerPawn.h"
#include "RecordingPlayerPawn.h"
#include "WorldFixture.h"

TEST(KELGameMode, NamesThePlayerControllerAndKeepsTheBasesOtherDefaults)
{
	const AKELGameMode* Mode = GetDefault<AKELGameMode>();
	const AGameModeBase* Base = GetDefault<AGameModeBase>();
	EXPECT_EQ(Mode->PlayerControllerClass.Get(), AKELPlayerController::StaticClass());
	EXPECT_EQ(Mode->DefaultPawnClass.Get(), Base->DefaultPawnClass.Get());
}

namespace
{
	class KELGameModePlay : public FGameWorldFixture
	{
	};
}

TEST_F(KELGameModePlay, ALevelOfTheGameModeGivesThePlayerTheGamesController)
{
	// Set before StartPlay, so that play begins with this level's game mode.
	Spawn<AWorldSettings>(TEXT("WorldSettings"))->DefaultGameMode = AKELGameMode::StaticClass();
	StartPlay();
	APlayerController* Controller = GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetClass(), AKELPlayerController::StaticClass());
	ASSERT_NE(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Controller->GetPawn()->GetClass(), GetDefault<AGameModeBase>()->DefaultPawnClass.Get());
}

namespace
{
	class KELPlayerPawnTick : public FWorldFixture
	{
	protected:
		void SetUp() override
		{
			FWorldFixture::SetUp();
			FEngineTestEventLog::ImplementBlueprintEvents(AActor::StaticClass());
			// The log is reached through static functions and does not belong to the fixture, so
			// it is cleared to keep earlier events out of the count.
			FEngineTestEventLog::Clear();
		}
	};
}

TEST_F(KELPlayerPawnTick, EachTickReachesTheBlueprintTickOnce)
{
	World->BeginPlay();
	ASSERT_NE(Spawn<ARecordingPlayerPawn>(TEXT("Walker")), nullptr);
	TickFrames(3);
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Walker Event ReceiveTick")), 3);
}
