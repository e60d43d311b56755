#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/PrimaryAssetId.h"
#include "DataAsset.generated.h"

// An asset that only holds data: one object of a subclass with its property values, loaded from a
// .asset file.
UCLASS(abstract, MinimalAPI)
class UDataAsset : public UObject
{
	GENERATED_BODY()
};

// A data asset that the asset manager knows by a primary asset id. The two live together, as the
// game includes them together.
UCLASS(abstract, MinimalAPI, Blueprintable)
class UPrimaryDataAsset : public UDataAsset
{
	GENERATED_BODY()

public:
	// (the name of the first native class below UPrimaryDataAsset, the object's name) unless a
	// subclass says otherwise.
	ENGINE_API virtual FPrimaryAssetId GetPrimaryAssetId() const;
};
