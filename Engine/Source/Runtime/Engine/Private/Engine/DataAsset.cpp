/*
 * Builds a subclass instance's id from its ancestor class directly below UPrimaryDataAsset and the
 * object's own name.
 */
#include "Engine/DataAsset.h"

#include "UObject/Class.h"

FPrimaryAssetId UPrimaryDataAsset::GetPrimaryAssetId() const
{
	const UClass* Native = GetClass();
	while (Native->GetSuperClass() && Native->GetSuperClass() != UPrimaryDataAsset::StaticClass())
	{
		Native = Native->GetSuperClass();
	}
	return FPrimaryAssetId(FPrimaryAssetType(Native->GetFName()), GetFName());
}
