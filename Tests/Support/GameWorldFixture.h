#pragma once

#include "CoreMinimal.h"
#include "Engine/World.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

// A game world for one test: created empty, ticked at the engine's fixed step, destroyed and
// collected at the end.
class FGameWorldFixture : public testing::Test
{
protected:
	static constexpr float FrameDelta = 1.f / 60.f;

	void SetUp() override
	{
		World = UWorld::CreateWorld(EWorldType::Game, false, TEXT("TestWorld"));
		ASSERT_NE(World, nullptr);
	}

	void TearDown() override
	{
		World->DestroyWorld(false);
		World = nullptr;
		CollectGarbage(RF_NoFlags);
	}

	void TickFrames(int32 Count)
	{
		for (int32 Frame = 0; Frame < Count; ++Frame)
		{
			World->Tick(LEVELTICK_All, FrameDelta);
		}
	}

	// An actor with one component of the given class, both registered; play has not begun.
	template <class ComponentType>
	ComponentType* SpawnWithComponent(const TCHAR* ActorName)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(ActorName);
		AActor* Actor = World->SpawnActor<AActor>(FVector::ZeroVector, FRotator::ZeroRotator, Parameters);
		ComponentType* Component = NewObject<ComponentType>(Actor);
		Component->RegisterComponent();
		return Component;
	}

	UWorld* World = nullptr;
};
