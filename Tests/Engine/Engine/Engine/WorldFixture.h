/*
 * Gives a test its own game world and helpers to tick it, spawn named actors in it and destroy it.
 * SetUp also clears the shared event log, so events of an earlier test are not counted.
 */
#pragma once

#include "CoreMinimal.h"
#include "EngineTestEventLog.h"
#include "Engine/World.h"
#include "StringPrinting.h"
#include "UObject/GarbageCollection.h"

#include <gtest/gtest.h>

// A game world for one test: created empty, ticked at the engine's fixed step, destroyed and
// collected at the end.
class FWorldFixture : public testing::Test
{
protected:
	static constexpr float FrameDelta = 1.f / 60.f;

	void SetUp() override
	{
		FEngineTestEventLog::Clear();
		World = UWorld::CreateWorld(EWorldType::Game, false, TEXT("TestWorld"));
		ASSERT_NE(World, nullptr);
	}

	void TearDown() override { DestroyWorldAndCollect(); }

	void TickFrames(int32 Count)
	{
		for (int32 Frame = 0; Frame < Count; ++Frame)
		{
			World->Tick(LEVELTICK_All, FrameDelta);
		}
	}

	template <class T>
	T* Spawn(const TCHAR* Name, const FVector& Location = FVector::ZeroVector)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		return World->SpawnActor<T>(Location, FRotator::ZeroRotator, Parameters);
	}

	void DestroyWorldAndCollect()
	{
		// A test may destroy the world itself and set World to null; teardown then does nothing,
		// including no collection.
		if (World)
		{
			World->DestroyWorld(false);
			World = nullptr;
			CollectGarbage(RF_NoFlags);
		}
	}

	UWorld* World = nullptr;
};
