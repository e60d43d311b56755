/*
 * Identifies a world event asset by a fixed type and its own name.
 */
#include "KELWorldEventDataAsset.h"

FPrimaryAssetId UKELWorldEventDataAsset::GetPrimaryAssetId() const
{
	return FPrimaryAssetId(FPrimaryAssetType("WorldEvent"), GetFName());
}
