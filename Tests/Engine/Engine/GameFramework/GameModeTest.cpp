/*
 * Checks how a world chooses its game mode and how that mode gives the player a controller and a
 * pawn. Configuration, world settings, player starts and placed pawns are prepared first, because
 * StartPlay is where the choice is made. After it, the tests compare the classes and the links
 * between controller, pawn and local player. One test instead calls SetGameMode on a world with no
 * game instance.
 */
#include "GameWorldFixture.h"
#include "TemporaryDirectory.h"
#include "TestGameModes.h"

#include "EngineUtils.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/ConfigCacheIni.h"

namespace
{
	// The project's engine settings for one test, from a file of its own; the real ones come back after.
	class FScopedEngineConfig
	{
	public:
		// The initialisers save the global config pointer and ini name before the body replaces
		// them. UserEngine.ini is only named, not written, so the settings come from the given
		// text alone.
		explicit FScopedEngineConfig(const std::string& Text) : PreviousConfig(GConfig), PreviousEngineIni(GEngineIni)
		{
			Folder.WriteBytes("DefaultEngine.ini", Text);
			GConfig = &Config;
			GEngineIni = Config.LoadBranch(TEXT("Engine"), {Folder.Path("DefaultEngine.ini")}, Folder.Path("UserEngine.ini"));
		}

		// The body runs before the members are destroyed, so GConfig no longer points at Config
		// when Config goes away.
		~FScopedEngineConfig()
		{
			GConfig = PreviousConfig;
			GEngineIni = PreviousEngineIni;
		}

	private:
		FTemporaryDirectory Folder;
		FConfigCacheIni Config;
		FConfigCacheIni* PreviousConfig;
		FString PreviousEngineIni;
	};

	const std::string TestModeSetting =
	    "[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=/Script/EngineTestTypes.TestGameMode\n";

	class EngineGameMode : public FGameWorldFixture
	{
	};
}

TEST_F(EngineGameMode, WithoutSettingsTheBaseModeGivesADefaultPawnPossessedByAPlayerController)
{
	StartPlay();
	AGameModeBase* Mode = World->GetAuthGameMode();
	ASSERT_NE(Mode, nullptr);
	// Compares the exact class, so a derived mode would fail here.
	EXPECT_EQ(Mode->GetClass(), AGameModeBase::StaticClass());
	APlayerController* Controller = GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	EXPECT_EQ(Controller->GetLocalPlayer(), GetLocalPlayer());
	EXPECT_EQ(GetLocalPlayer()->PlayerController, Controller);
	ADefaultPawn* Pawn = Cast<ADefaultPawn>(Controller->GetPawn());
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetController(), Controller);
	EXPECT_TRUE(Pawn->HasActorBegunPlay());
	EXPECT_TRUE(Controller->HasActorBegunPlay());
}

TEST_F(EngineGameMode, TheProjectSettingNamesTheModeAndTheModeItsClasses)
{
	// Has to be in place before StartPlay reads the setting, and lives until the test ends.
	FScopedEngineConfig Settings(TestModeSetting);
	StartPlay();
	EXPECT_EQ(World->GetAuthGameMode()->GetClass(), ATestGameMode::StaticClass());
	APlayerController* Controller = GetPlayerController();
	ASSERT_NE(Controller, nullptr);
	// The setting names only the mode, so the controller and pawn classes must come from the mode
	// itself.
	EXPECT_EQ(Controller->GetClass(), ATestPlayerController::StaticClass());
	EXPECT_NE(Cast<ATestPawn>(Controller->GetPawn()), nullptr);
}

TEST_F(EngineGameMode, TheLevelsSettingWinsOverTheProjects)
{
	FScopedEngineConfig Settings(TestModeSetting);
	// Both sources now name a mode, and a different one each, so the result shows which is
	// preferred.
	Spawn<AWorldSettings>(TEXT("WorldSettings"))->DefaultGameMode = AOtherTestGameMode::StaticClass();
	StartPlay();
	EXPECT_EQ(World->GetAuthGameMode()->GetClass(), AOtherTestGameMode::StaticClass());
}

TEST_F(EngineGameMode, ASettingThatNamesNoGameModeFallsBackToTheBase)
{
	// The path leads to a real class that is not a game mode, so finding the class is not enough
	// for it to be accepted.
	FScopedEngineConfig Settings("[/Script/EngineSettings.GameMapsSettings]\nGlobalDefaultGameMode=/Script/Engine.Actor\n");
	StartPlay();
	EXPECT_EQ(World->GetAuthGameMode()->GetClass(), AGameModeBase::StaticClass());
}

TEST_F(EngineGameMode, ThePawnAppearsAtThePlayerStart)
{
	FScopedEngineConfig Settings(TestModeSetting);
	Spawn<APlayerStart>(TEXT("Start"), FVector(300.0, -200.0, 50.0));
	StartPlay();
	APawn* Pawn = GetPlayerController()->GetPawn();
	ASSERT_NE(Pawn, nullptr);
	EXPECT_EQ(Pawn->GetActorLocation(), FVector(300.0, -200.0, 50.0));
}

TEST_F(EngineGameMode, APlacedPawnThatWaitsForThePlayerIsPossessedInsteadOfANewOne)
{
	FScopedEngineConfig Settings(TestModeSetting);
	ATestPawn* Placed = Spawn<ATestPawn>(TEXT("Placed"), FVector(10.0, 20.0, 0.0));
	Placed->AutoPossessPlayer = EAutoReceiveInput::Player0;
	StartPlay();
	EXPECT_EQ(GetPlayerController()->GetPawn(), Placed);
	// Counting the pawns shows that no second one was spawned and left without a controller.
	int32 Pawns = 0;
	for (TActorIterator<APawn> It(World); It; ++It)
	{
		++Pawns;
	}
	EXPECT_EQ(Pawns, 1);
}

TEST_F(EngineGameMode, PossessingAnotherPawnLetsGoOfTheFirst)
{
	FScopedEngineConfig Settings(TestModeSetting);
	StartPlay();
	APlayerController* Controller = GetPlayerController();
	APawn* First = Controller->GetPawn();
	ATestPawn* Second = Spawn<ATestPawn>(TEXT("Second"));
	// There is no UnPossess before this call: Possess itself must release First, or First would
	// still name the controller.
	Controller->Possess(Second);
	EXPECT_EQ(Controller->GetPawn(), Second);
	EXPECT_EQ(Second->GetController(), Controller);
	EXPECT_EQ(First->GetController(), nullptr);
	Controller->UnPossess();
	EXPECT_EQ(Controller->GetPawn(), nullptr);
	EXPECT_EQ(Second->GetController(), nullptr);
}

TEST_F(EngineGameMode, AWorldWithoutAGameInstanceStillChoosesItsMode)
{
	// Created outside the fixture, so the test has to destroy it itself.
	UWorld* Bare = UWorld::CreateWorld(EWorldType::Game, false, TEXT("Bare"));
	EXPECT_TRUE(Bare->SetGameMode());
	// Choosing a mode does not create a player, so there is no controller.
	EXPECT_EQ(Bare->GetFirstPlayerController(), nullptr);
	Bare->DestroyWorld(false);
}
