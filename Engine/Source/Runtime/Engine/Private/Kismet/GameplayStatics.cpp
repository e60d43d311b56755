/*
 * Static helpers that find the world behind any context object and read something from it: times,
 * the game instance, players or actors. Each lookup starts with WorldOf and falls back to zero,
 * null or an empty array when a link in the chain is absent, so callers have to allow for those
 * values.
 */
#include "Kismet/GameplayStatics.h"

#include "EngineUtils.h"
#include "Engine/Engine.h"
#include "Engine/GameInstance.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	UWorld* WorldOf(const UObject* WorldContextObject)
	{
		// With an engine present, a failed lookup is logged and gives null. Without one, the
		// object is asked directly and a null object is handled here.
		if (GEngine)
		{
			return GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::LogAndReturnNull);
		}
		return WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	}
}

float UGameplayStatics::GetWorldDeltaSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	// Zero can also mean that no world was found, so do not divide by it unchecked.
	return World ? World->GetDeltaSeconds() : 0.f;
}

double UGameplayStatics::GetTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetTimeSeconds() : 0.0;
}

double UGameplayStatics::GetRealTimeSeconds(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetRealTimeSeconds() : 0.0;
}

UGameInstance* UGameplayStatics::GetGameInstance(const UObject* WorldContextObject)
{
	const UWorld* World = WorldOf(WorldContextObject);
	return World ? World->GetGameInstance() : nullptr;
}

APlayerController* UGameplayStatics::GetPlayerController(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const UWorld* World = WorldOf(WorldContextObject);
	// The path runs from world to game instance to local player to controller, and the first null
	// ends it. PlayerIndex therefore counts local players, not all controllers in the world.
	const UGameInstance* GameInstance = World ? World->GetGameInstance() : nullptr;
	const ULocalPlayer* Player = GameInstance ? GameInstance->GetLocalPlayerByIndex(PlayerIndex) : nullptr;
	return Player ? Player->GetPlayerController(World) : nullptr;
}

APawn* UGameplayStatics::GetPlayerPawn(const UObject* WorldContextObject, int32 PlayerIndex)
{
	const APlayerController* Controller = GetPlayerController(WorldContextObject, PlayerIndex);
	// Null means either no such controller or a controller that has no pawn at the moment.
	return Controller ? Controller->GetPawn() : nullptr;
}

void UGameplayStatics::GetAllActorsOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass, TArray<AActor*>& OutActors)
{
	// Cleared before the checks, so an early return leaves an empty array and not the caller's old
	// contents.
	OutActors.Reset();
	UWorld* World = WorldOf(WorldContextObject);
	if (!World || !ActorClass.Get())
	{
		return;
	}
	// Actors of derived classes are included. A null class was turned away above and does not mean
	// all actors.
	for (TActorIterator<AActor> It(World, ActorClass); It; ++It)
	{
		OutActors.Add(*It);
	}
}

AActor* UGameplayStatics::GetActorOfClass(const UObject* WorldContextObject, TSubclassOf<AActor> ActorClass)
{
	UWorld* World = WorldOf(WorldContextObject);
	if (!World || !ActorClass.Get())
	{
		return nullptr;
	}
	TActorIterator<AActor> It(World, ActorClass);
	// The search stops at the first match; with several matching actors, the iteration order
	// decides which one is returned.
	return It ? *It : nullptr;
}
