#pragma once

#include "CoreMinimal.h"
#include "Engine/DirectoryPath.h"
#include "UObject/Object.h"
#include "UObject/SoftClassPtr.h"
#include "PrimaryAssetTypeInfo.generated.h"

// One type of primary asset the asset manager looks for: the assets of AssetBaseClass (or a
// subclass) in Directories, filed under PrimaryAssetType.
USTRUCT()
struct FPrimaryAssetTypeInfo
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	FName PrimaryAssetType;

	UPROPERTY(EditAnywhere)
	TSoftClassPtr<UObject> AssetBaseClass;

	// Blueprint classes are not assets of this stand-in; kept so that settings read as the engine's.
	UPROPERTY(EditAnywhere)
	bool bHasBlueprintClasses = false;

	UPROPERTY(EditAnywhere)
	bool bIsEditorOnly = false;

	UPROPERTY(EditAnywhere)
	TArray<FDirectoryPath> Directories;
};
