#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class USceneCaptureComponent;
class UWorld;

// The captures registered in each world and those waiting for the world's next scene-capture
// update. Game thread only. Entries leave when their capture unregisters, which every capture does
// before its world goes.
class FSceneCaptureRegistry
{
public:
	static FSceneCaptureRegistry& Get();

	void Register(const UWorld* World, USceneCaptureComponent* Capture);
	void Unregister(const UWorld* World, USceneCaptureComponent* Capture);

	// False when the capture already waits.
	bool Queue(const UWorld* World, USceneCaptureComponent* Capture);
	bool IsQueued(const UWorld* World, const USceneCaptureComponent* Capture) const;

	// The waiting captures in the order queued, then those that capture every frame, each once; the
	// queue is empty afterwards.
	TArray<USceneCaptureComponent*> TakeCapturesToUpdate(const UWorld* World);

	TArray<USceneCaptureComponent*> GetRegistered(const UWorld* World) const;

private:
	struct FWorldCaptures
	{
		TArray<TWeakObjectPtr<USceneCaptureComponent>> Registered;
		TArray<TWeakObjectPtr<USceneCaptureComponent>> Queued;
	};

	TMap<const UWorld*, FWorldCaptures> Worlds;
};
