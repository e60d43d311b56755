/*
 * Checks the engine object from start-up to exit: one game instance and one game world share a
 * single context, actors reach the instance through their world, and ticks use a fixed step unless
 * told otherwise. The fixture builds and starts an engine per test and publishes it as GEngine.
 * PreExit must run once, before the engine leaves the root set and garbage is collected.
 */
#include "CoreMinimal.h"
#include "EngineTestEventLog.h"
#include "EngineGlobals.h"
#include "Engine/GameEngine.h"
#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"
#include "LifecycleRecordingActor.h"
#include "UObject/GarbageCollection.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include <gtest/gtest.h>

namespace
{
	// The engine as the game executable runs it: GEngine, its game instance and game world.
	class EngineGameEngine : public testing::Test
	{
	protected:
		void SetUp() override
		{
			FEngineTestEventLog::Clear();
			Engine = NewObject<UGameEngine>(GetTransientPackage(), TEXT("TestEngine"));
			// Engine is a plain pointer that the collector does not see, so the root set is what
			// keeps the object alive until TearDown.
			Engine->AddToRoot();
			GEngine = Engine;
			Engine->Init(nullptr);
			Engine->Start();
		}

		void TearDown() override
		{
			// A test that calls PreExit itself sets bExited, so the exit path does not run a
			// second time here.
			if (!bExited)
			{
				Engine->PreExit();
			}
			GEngine = nullptr;
			Engine->RemoveFromRoot();
			Engine = nullptr;
			// Collecting after the engine is unrooted frees it now, so nothing of it reaches the
			// next test.
			CollectGarbage(RF_NoFlags);
		}

		UGameEngine* Engine = nullptr;
		bool bExited = false;
	};
}

TEST_F(EngineGameEngine, InitGivesAGameInstanceWithAGameWorldInOneContext)
{
	UWorld* World = Engine->GetGameWorld();
	ASSERT_NE(World, nullptr);
	ASSERT_NE(Engine->GameInstance, nullptr);
	EXPECT_TRUE(Engine->GameInstance->IsInitialized());
	EXPECT_EQ(World->GetGameInstance(), Engine->GameInstance);
	EXPECT_EQ(World->WorldType, EWorldType::Game);
	EXPECT_TRUE(World->IsGameWorld());
	EXPECT_TRUE(World->IsRooted());

	ASSERT_EQ(Engine->GetWorldContexts().Num(), 1);
	FWorldContext* Context = Engine->GetWorldContextFromWorld(World);
	ASSERT_NE(Context, nullptr);
	EXPECT_EQ(Context->OwningGameInstance, Engine->GameInstance);
	EXPECT_EQ(Engine->GameInstance->GetWorldContext(), Context);
}

TEST_F(EngineGameEngine, ActorsReachTheGameInstanceThroughTheirWorld)
{
	UWorld* World = Engine->GetGameWorld();
	AActor* Actor = World->SpawnActor<AActor>();
	EXPECT_EQ(Actor->GetGameInstance(), Engine->GameInstance);
	EXPECT_EQ(UGameplayStatics::GetGameInstance(Actor), Engine->GameInstance);
	EXPECT_EQ(Engine->GetWorldFromContextObject(Actor, EGetWorldErrorMode::ReturnNull), World);
	// An engine belongs to no world, and ReturnNull asks for null in that case.
	EXPECT_EQ(Engine->GetWorldFromContextObject(Engine, EGetWorldErrorMode::ReturnNull), nullptr);
}

TEST_F(EngineGameEngine, TickRunsTheGameWorldAtTheFixedStepWhateverTimePassed)
{
	UWorld* World = Engine->GetGameWorld();
	// Half a second is passed in, yet the world advances by 1/60 because the fixed rate is on by
	// default.
	Engine->Tick(0.5f, false);
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 1.f / 60.f);

	Engine->bUseFixedFrameRate = false;
	Engine->Tick(0.25f, false);
	EXPECT_FLOAT_EQ(World->GetDeltaSeconds(), 0.25f);
}

TEST_F(EngineGameEngine, PreExitEndsPlayWithQuitShutsTheInstanceDownAndReleasesTheWorld)
{
	UWorld* World = Engine->GetGameWorld();
	World->BeginPlay();
	FActorSpawnParameters Parameters;
	Parameters.Name = TEXT("Recorder");
	TWeakObjectPtr<ALifecycleRecordingActor> Actor = World->SpawnActor<ALifecycleRecordingActor>(Parameters);
	// Weak pointers do not keep their objects alive, so they can show below whether the collection
	// freed them.
	TWeakObjectPtr<UWorld> WeakWorld = World;

	Engine->PreExit();
	bExited = true;

	EXPECT_EQ(FEngineTestEventLog::Count(FString::Printf(TEXT("Recorder EndPlay %d"), int32(EEndPlayReason::Quit))), 1);
	EXPECT_EQ(FEngineTestEventLog::Count(FString::Printf(TEXT("Root EndPlay %d"), int32(EEndPlayReason::Quit))), 1);
	EXPECT_FALSE(Engine->GameInstance->IsInitialized());
	// The engine must drop its world on exit, or the collection below would still find it
	// referenced.
	EXPECT_EQ(Engine->GetGameWorld(), nullptr);

	CollectGarbage(RF_NoFlags);
	EXPECT_FALSE(Actor.IsValid());
	EXPECT_FALSE(WeakWorld.IsValid());
	EXPECT_EQ(FEngineTestEventLog::Count(TEXT("Recorder BeginDestroy")), 1);
}
