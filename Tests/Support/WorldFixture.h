#pragma once

#include "CoreMinimal.h"
#include "EnginePrinters.h"
#include "Engine/World.h"

#include <gtest/gtest.h>

// A game world for one test: created empty, ticked at the engine's fixed step, destroyed and collected
// at the end. The tear-down holds when the set-up failed before the world existed.
class FWorldFixture : public testing::Test
{
protected:
	static constexpr float FrameDelta = 1.f / 60.f;

	void SetUp() override;
	void TearDown() override;

	void TickFrames(int32 Count);

	// Destroys the world now rather than at tear-down, and collects what it held.
	void DestroyWorldAndCollect();

	template <class T>
	T* Spawn(const TCHAR* Name, const FVector& Location = FVector::ZeroVector)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		return World->SpawnActor<T>(Location, FRotator::ZeroRotator, Parameters);
	}

	// An actor with one component of the given class, both registered; play has not begun.
	template <class ComponentType>
	ComponentType* SpawnWithComponent(const TCHAR* ActorName)
	{
		AActor* Actor = Spawn<AActor>(ActorName);
		ComponentType* Component = NewObject<ComponentType>(Actor);
		Component->RegisterComponent();
		return Component;
	}

	UWorld* World = nullptr;
};
