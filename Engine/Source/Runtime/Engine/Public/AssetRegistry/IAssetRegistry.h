#pragma once

#include "AssetRegistry/AssetData.h"
#include "CoreMinimal.h"

// The assets on disk under the mounted content folders, known by scanning them; nothing is loaded.
// Game thread only.
class ENGINE_API IAssetRegistry
{
public:
	static IAssetRegistry& Get();

	virtual ~IAssetRegistry() = default;

	// Reads the folders ("/Game/Folder", sub-folders included) afresh: what they hold now replaces what
	// was known under them. Returns the number of assets found; an unmounted or missing folder holds
	// none and is logged.
	virtual int32 ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan = false) = 0;

	// The known assets in PackagePath (and below it when bRecursive), in path order.
	virtual bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive = false) const = 0;

	// An invalid FAssetData when the object path is not known.
	virtual FAssetData GetAssetByObjectPath(const FString& ObjectPath) const = 0;
};
