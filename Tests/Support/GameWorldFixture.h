#pragma once

#include "CoreMinimal.h"
#include "EnginePrinters.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"

#include <gtest/gtest.h>

class APlayerController;
class ULocalPlayer;

// A game as the game executable starts it, for one test: an engine with its game instance, game
// world and local player. The test places actors, then StartPlay spawns the game mode, logs the
// player in and begins play. Tear-down shuts the game down and collects what it held.
class FGameWorldFixture : public testing::Test
{
protected:
	static constexpr float FrameDelta = 1.f / 60.f;

	void SetUp() override;
	void TearDown() override;

	void StartPlay();
	void TickFrames(int32 Count);

	APlayerController* GetPlayerController() const;
	ULocalPlayer* GetLocalPlayer() const;

	template <class T>
	T* Spawn(const TCHAR* Name, const FVector& Location = FVector::ZeroVector)
	{
		FActorSpawnParameters Parameters;
		Parameters.Name = FName(Name);
		return World->SpawnActor<T>(Location, FRotator::ZeroRotator, Parameters);
	}

	UGameEngine* Engine = nullptr;
	UGameInstance* GameInstance = nullptr;
	UWorld* World = nullptr;

private:
	UEngine* PreviousEngine = nullptr;
};
