/*
 * Tracks, for each world, which captures are registered and which wait for an update. Both lists
 * hold weak pointers, and Resolve turns them into live ones whenever captures are handed out,
 * skipping those already destroyed.
 */
#include "SceneCaptureRegistry.h"

#include "Async/TaskGraphInterfaces.h"

#include "Components/SceneCaptureComponent.h"

namespace
{
	TArray<USceneCaptureComponent*> Resolve(const TArray<TWeakObjectPtr<USceneCaptureComponent>>& Captures)
	{
		TArray<USceneCaptureComponent*> Resolved;
		for (const TWeakObjectPtr<USceneCaptureComponent>& Capture : Captures)
		{
			if (USceneCaptureComponent* Live = Capture.Get())
			{
				Resolved.Add(Live);
			}
		}
		return Resolved;
	}
}

FSceneCaptureRegistry& FSceneCaptureRegistry::Get()
{
	// The registry has no lock, so access from another thread must fail here rather than corrupt
	// the map.
	check(IsInGameThread());
	static FSceneCaptureRegistry Registry;
	return Registry;
}

void FSceneCaptureRegistry::Register(const UWorld* World, USceneCaptureComponent* Capture)
{
	Worlds.FindOrAdd(World).Registered.AddUnique(Capture);
}

void FSceneCaptureRegistry::Unregister(const UWorld* World, USceneCaptureComponent* Capture)
{
	FWorldCaptures* Captures = Worlds.Find(World);
	if (!Captures)
	{
		return;
	}
	Captures->Registered.Remove(Capture);
	Captures->Queued.Remove(Capture);
	// Dropping the empty entry matters because the key is a raw world pointer: a left-over key
	// would outlive its world and could match a new world at the same address.
	if (Captures->Registered.Num() == 0 && Captures->Queued.Num() == 0)
	{
		Worlds.Remove(World);
	}
}

bool FSceneCaptureRegistry::Queue(const UWorld* World, USceneCaptureComponent* Capture)
{
	TArray<TWeakObjectPtr<USceneCaptureComponent>>& Queued = Worlds.FindOrAdd(World).Queued;
	if (Queued.Contains(Capture))
	{
		return false;
	}
	Queued.Add(Capture);
	return true;
}

bool FSceneCaptureRegistry::IsQueued(const UWorld* World, const USceneCaptureComponent* Capture) const
{
	const FWorldCaptures* Captures = Worlds.Find(World);
	// The cast just allows a comparison with the stored non-const pointers; the capture is not
	// modified.
	return Captures && Captures->Queued.Contains(const_cast<USceneCaptureComponent*>(Capture));
}

TArray<USceneCaptureComponent*> FSceneCaptureRegistry::TakeCapturesToUpdate(const UWorld* World)
{
	FWorldCaptures* Captures = Worlds.Find(World);
	if (!Captures)
	{
		return {};
	}
	TArray<USceneCaptureComponent*> ToUpdate = Resolve(Captures->Queued);
	// The queue is cleared before the caller renders anything, so a request made during rendering
	// waits for the next update.
	Captures->Queued.Reset();
	for (USceneCaptureComponent* Capture : Resolve(Captures->Registered))
	{
		if (Capture->bCaptureEveryFrame)
		{
			// A capture that is both queued and every-frame keeps its queued place. With B queued
			// and A and B registered as every-frame, the result is B, A.
			ToUpdate.AddUnique(Capture);
		}
	}
	return ToUpdate;
}

TArray<USceneCaptureComponent*> FSceneCaptureRegistry::GetRegistered(const UWorld* World) const
{
	const FWorldCaptures* Captures = Worlds.Find(World);
	return Captures ? Resolve(Captures->Registered) : TArray<USceneCaptureComponent*>();
}
