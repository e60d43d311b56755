/*
 * Builds a game around one test and takes it down again. SetUp puts a new engine in GEngine and
 * takes the game instance and world from it; TearDown restores the previous engine.
 */
#include "GameWorldFixture.h"

#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerController.h"
#include "UObject/GarbageCollection.h"

void FGameWorldFixture::SetUp()
{
	PreviousEngine = GEngine;
	Engine = NewObject<UGameEngine>(GetTransientPackage());
	// The fixture holds only a raw pointer, so the root set is what keeps the engine from being
	// collected.
	Engine->AddToRoot();
	GEngine = Engine;
	Engine->Init(nullptr);
	GameInstance = Engine->GameInstance;
	World = Engine->GetGameWorld();
	// A failure here skips the test body, but GoogleTest still calls TearDown.
	ASSERT_NE(World, nullptr);
}

void FGameWorldFixture::TearDown()
{
	if (Engine)
	{
		Engine->PreExit();
		Engine->RemoveFromRoot();
	}
	GEngine = PreviousEngine;
	Engine = nullptr;
	GameInstance = nullptr;
	World = nullptr;
	// Runs last, when the engine is no longer rooted or in GEngine, so that it can be collected.
	CollectGarbage(RF_NoFlags);
}

void FGameWorldFixture::StartPlay()
{
	Engine->Start();
	World->BeginPlay();
}

void FGameWorldFixture::TickFrames(int32 Count)
{
	for (int32 Frame = 0; Frame < Count; ++Frame)
	{
		// The step is fixed, so 60 frames are one second of game time whatever the machine's
		// speed.
		World->Tick(LEVELTICK_All, FrameDelta);
	}
}

APlayerController* FGameWorldFixture::GetPlayerController() const
{
	return World->GetFirstPlayerController();
}

ULocalPlayer* FGameWorldFixture::GetLocalPlayer() const
{
	return GameInstance ? GameInstance->GetFirstGamePlayer() : nullptr;
}
