/*
 * Builds the asset id under the type name that the tech tree component queries.
 */
#include "KELTechUpgradeDataAsset.h"

FPrimaryAssetId UKELTechUpgradeDataAsset::GetPrimaryAssetId() const
{
	return FPrimaryAssetId(FPrimaryAssetType("TechTreeUpgrade"), GetFName());
}
