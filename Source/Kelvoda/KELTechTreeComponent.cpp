/*
 * Collects tech upgrades at begin play and holds a research-point balance. BeginPlay asks the
 * asset manager for the ids of the type that the upgrade assets report, then keeps the ones that
 * resolve to an object. The point methods share one private integer, which a refused subtraction
 * leaves unchanged.
 */
#include "KELTechTreeComponent.h"

#include "Engine/AssetManager.h"
#include "KELTechUpgradeDataAsset.h"

namespace
{
	// Signed 32-bit arithmetic that wraps instead of overflowing.
	int32 WrappingAdd(int32 A, int32 B)
	{
		// Unsigned addition wraps by definition, so 2147483647 plus 1 becomes -2147483648.
		return int32(uint32(A) + uint32(B));
	}

	int32 WrappingSubtract(int32 A, int32 B)
	{
		return int32(uint32(A) - uint32(B));
	}
}

UKELTechTreeComponent::UKELTechTreeComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UKELTechTreeComponent::BeginPlay()
{
	Super::BeginPlay();

	UAssetManager& AssetManager = UAssetManager::Get();
	TArray<FPrimaryAssetId> UpgradeIds;
	AssetManager.GetPrimaryAssetIdList(FPrimaryAssetType("TechTreeUpgrade"), UpgradeIds);
	// The list was taken first: upgrades that only this scan makes known wait for a later begin play.
	AssetManager.ScanPathsSynchronous({TEXT("/Game/System/TechTree/Upgrades")});

	for (const FPrimaryAssetId& UpgradeId : UpgradeIds)
	{
		// This lookup loads nothing: an upgrade not yet in memory gives null and is skipped.
		if (UKELTechUpgradeDataAsset* Upgrade = Cast<UKELTechUpgradeDataAsset>(AssetManager.GetPrimaryAssetObject(UpgradeId)))
		{
			TechTree.Add(Upgrade);
		}
	}
}

void UKELTechTreeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

void UKELTechTreeComponent::AddResearchPoints(int32 Points)
{
	ResearchPoints = WrappingAdd(ResearchPoints, Points);
}

int32 UKELTechTreeComponent::GetCurrentResearchPoints()
{
	return ResearchPoints;
}

bool UKELTechTreeComponent::SubtractResearchPoints(int32 Points)
{
	// An equal balance passes, so 5 points can pay a cost of 5 and leave 0.
	if (ResearchPoints < Points)
	{
		return false;
	}
	ResearchPoints = WrappingSubtract(ResearchPoints, Points);
	return true;
}
