#pragma once

#include "AssetRegistry/AssetData.h"
#include "CoreMinimal.h"
#include "Engine/StreamableHandle.h"
#include "Templates/Casts.h"
#include "Templates/SharedPointer.h"
#include "UObject/Object.h"
#include "UObject/PrimaryAssetId.h"
#include "AssetManager.generated.h"

class UAssetManagerSettings;

enum class EAssetManagerFilter : int32
{
	Default = 0,
	UnloadedOnly = 0x00000001,
};

// The primary assets of the types the project configures, known by id from the asset registry
// without loading them, and loaded on request. Game thread only.
UCLASS(config = Game)
class ENGINE_API UAssetManager : public UObject
{
	GENERATED_BODY()

public:
	// The one manager, made on first use.
	static UAssetManager& Get();
	static bool IsInitialized();

	// Drops the manager; the next Get makes a fresh one, as a new run of the engine would.
	static void Shutdown();

	// Files the types of Settings (Config/DefaultGame.ini when null) and scans their folders, then loads
	// the startup assets. False with the first problem: a type that does not read or names no class,
	// an unknown startup id or one that does not load.
	bool StartInitialLoading(FString& OutProblem, const UAssetManagerSettings* Settings = nullptr);

	// Scans Paths and files, under PrimaryAssetType, every asset there of BaseClass or a subclass by its
	// name. Later scans of the registry file the new assets of those folders too. Returns how many
	// assets this call filed.
	int32 ScanPathsForPrimaryAssets(FPrimaryAssetType PrimaryAssetType, const TArray<FString>& Paths, UClass* BaseClass,
	                                bool bHasBlueprintClasses, bool bIsEditorOnly = false, bool bForceSynchronousScan = true);

	// Appends the ids of every asset of the type known now, in the order they were filed. False when
	// none is known.
	bool GetPrimaryAssetIdList(FPrimaryAssetType PrimaryAssetType, TArray<FPrimaryAssetId>& PrimaryAssetIdList,
	                           EAssetManagerFilter Filter = EAssetManagerFilter::Default) const;

	// Rescans the folders into the asset registry and files what they now hold under the types that
	// cover them. Returns the number of assets the folders hold.
	int32 ScanPathsSynchronous(const TArray<FString>& PathsToScan) const;

	// The id's object when it is in memory; null otherwise. Never loads.
	UObject* GetPrimaryAssetObject(const FPrimaryAssetId& PrimaryAssetId) const;

	template <class AssetType>
	AssetType* GetPrimaryAssetObject(const FPrimaryAssetId& PrimaryAssetId) const
	{
		return Cast<AssetType>(GetPrimaryAssetObject(PrimaryAssetId));
	}

	// "/Game/Folder/Asset.Asset" for a known id, else empty.
	FString GetPrimaryAssetPath(const FPrimaryAssetId& PrimaryAssetId) const;
	bool GetPrimaryAssetData(const FPrimaryAssetId& PrimaryAssetId, FAssetData& AssetData) const;

	// Loads the id's asset now. Null for an unknown id; a handle without an asset, with the content
	// error logged, when it does not load.
	TSharedPtr<FStreamableHandle> LoadPrimaryAsset(const FPrimaryAssetId& AssetToLoad, const TArray<FName>& LoadBundles = TArray<FName>());

private:
	struct FTypeEntry
	{
		FPrimaryAssetType Type;
		UClass* BaseClass = nullptr;
		TArray<FString> Directories;
		// Filed ids and their assets, in filing order.
		TArray<FPrimaryAssetId> Ids;
		TArray<FAssetData> Assets;
	};

	bool ScanType(const struct FPrimaryAssetTypeInfo& Info, FString& OutProblem);
	bool LoadStartupAsset(const FString& IdText, FString& OutProblem);
	// Files the registry's assets under the folders of Entry; returns how many were new.
	int32 FileAssets(FTypeEntry& Entry) const;
	const FTypeEntry* FindType(FPrimaryAssetType Type) const;

	// The registry scan is a query of the disk; the ids it files are the manager's cache.
	mutable TArray<FTypeEntry> Types;
};
