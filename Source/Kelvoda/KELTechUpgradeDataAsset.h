#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "GameplayTagContainer.h"
#include "KELTechUpgradeDataAsset.generated.h"

// The branch of the tech tree an upgrade belongs to: one kingdom or a pair of them.
UENUM(BlueprintType)
enum ETechTreeType
{
	Plantae,
	Fungi,
	Animalia,
	PlantaeFungi,
	PlantaeAnimalia,
	FungiAnimalia
};

// One upgrade of the tech tree; content reads every field, native code none.
UCLASS()
class UKELTechUpgradeDataAsset : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tech Upgrade")
	TEnumAsByte<ETechTreeType> TechTreeType = Plantae;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tech Upgrade")
	FGameplayTag UpgradeTag;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tech Upgrade")
	bool bBiomeSpecific = false;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tech Upgrade")
	FGameplayTagContainer Biomes;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tech Upgrade")
	FText UpgradeName;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tech Upgrade")
	FText UpgradeDescription;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tech Upgrade")
	int32 Cost = 0;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tech Upgrade")
	TArray<FGameplayTag> Prerequisites;

	// ("TechTreeUpgrade", the asset's name), wherever the asset lies.
	virtual FPrimaryAssetId GetPrimaryAssetId() const override;
};
