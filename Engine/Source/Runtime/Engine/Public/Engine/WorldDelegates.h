#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "Engine/EngineBaseTypes.h"

class UWorld;

// Engine-wide notifications about worlds, for systems that live outside the Engine module (the
// renderer, subsystems). Broadcast on the game thread.
class ENGINE_API FWorldDelegates
{
public:
	DECLARE_MULTICAST_DELEGATE_OneParam(FWorldEvent, UWorld*);
	DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnWorldTickEvent, UWorld*, ELevelTick, float);
	DECLARE_MULTICAST_DELEGATE_ThreeParams(FWorldCleanupEvent, UWorld*, bool, bool);

	// After UWorld::CreateWorld made a world and its persistent level.
	static FWorldEvent OnPostWorldCreation;

	// First thing of each world tick, before time advances.
	static FOnWorldTickEvent OnWorldTickStart;

	// After the actor and component ticks, before the timers.
	static FOnWorldTickEvent OnWorldPostActorTick;

	// The scene-capture update of each world tick, after the timers: the renderer hands the
	// captures requested during the frame to the render thread here.
	static FOnWorldTickEvent OnWorldSceneCaptureUpdate;

	// While a world is cleaned up (world, session ended, resources released).
	static FWorldCleanupEvent OnWorldCleanup;

	// Just before a world is unrooted by DestroyWorld.
	static FWorldEvent OnPreWorldFinishDestroy;

private:
	FWorldDelegates() = delete;
};
