#pragma once

#include "CoreMinimal.h"
#include "Engine/PrimaryAssetTypeInfo.h"
#include "UObject/Object.h"
#include "AssetManagerSettings.generated.h"

// The asset manager's settings: [/Script/Engine.AssetManagerSettings] of Config/DefaultGame.ini.
UCLASS(config = Game)
class ENGINE_API UAssetManagerSettings : public UObject
{
	GENERATED_BODY()

public:
	// +PrimaryAssetTypesToScan=(PrimaryAssetType="Type",AssetBaseClass=/Script/Module.Class,
	// bHasBlueprintClasses=False,Directories=((Path="/Game/Folder")))
	UPROPERTY(config, EditAnywhere)
	TArray<FPrimaryAssetTypeInfo> PrimaryAssetTypesToScan;

	// +PrimaryAssetsToLoadAtStartup=Type:Name: the primary assets loaded before play begins; the
	// others stay on disk until something loads them.
	UPROPERTY(config, EditAnywhere)
	TArray<FString> PrimaryAssetsToLoadAtStartup;
};
