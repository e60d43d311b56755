#pragma once

#include "AssetRegistry/IAssetRegistry.h"
#include "CoreMinimal.h"

// The registry: assets by object path, filled by scans of the content folders.
class FAssetRegistry : public IAssetRegistry
{
public:
	int32 ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan = false) override;
	bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive = false) const override;
	FAssetData GetAssetByObjectPath(const FString& ObjectPath) const override;

private:
	// Adds the assets of Directory, which holds the package path PackagePath, and of its sub-folders.
	void ScanFolder(const FString& Directory, const FString& PackagePath, TArray<FAssetData>& OutFound) const;
	void Forget(const FString& PackagePath);

	static bool IsInPath(const FAssetData& Asset, const FString& PackagePath, bool bRecursive);

	// In object-path order, so that every list the registry gives is stable.
	TArray<FAssetData> Assets;
};
