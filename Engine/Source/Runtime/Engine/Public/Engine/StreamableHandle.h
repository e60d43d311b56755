#pragma once

#include "CoreMinimal.h"

class UObject;

// The result of a request to load assets. This engine loads on the calling thread, so a handle is
// complete when the request returns.
struct ENGINE_API FStreamableHandle
{
	explicit FStreamableHandle(TArray<UObject*> InLoadedAssets) : LoadedAssets(MoveTemp(InLoadedAssets)) {}

	bool HasLoadCompleted() const { return true; }

	// The first asset requested; null when it did not load.
	UObject* GetLoadedAsset() const { return LoadedAssets.IsEmpty() ? nullptr : LoadedAssets[0]; }
	void GetLoadedAssets(TArray<UObject*>& OutLoadedAssets) const { OutLoadedAssets = LoadedAssets; }

private:
	TArray<UObject*> LoadedAssets;
};
