#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "Engine/Texture2D.h"
#include "GameplayTagContainer.h"
#include "KELWorldEvent.h"
#include "Templates/SubclassOf.h"
#include "KELWorldEventDataAsset.generated.h"

// What one world event is: its tags, texts, icon, duration range, actor class and prerequisites.
USTRUCT(BlueprintType)
struct FPDWorldEventData
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "World Event")
	FGameplayTag WorldEventTag;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "World Event")
	FGameplayTagContainer BiomeTags;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "World Event")
	FText WorldEventName;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "World Event")
	FText WorldEventStartDescription;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "World Event")
	UTexture2D* WorldEventIcon = nullptr;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "World Event")
	FText WorldEventEndDescription;

	// The unit is content's.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "World Event")
	int32 MinimumDuration = 0;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "World Event")
	int32 MaximumDuration = 0;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "World Event")
	TSubclassOf<AKELWorldEvent> WorldEventClass;

	UPROPERTY(BlueprintReadOnly, Category = "World Event")
	TArray<FGameplayTag> Prerequisites;
};

// One world event, as designers describe it.
UCLASS()
class UKELWorldEventDataAsset : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "World Event")
	FPDWorldEventData WorldEventData;

	// ("WorldEvent", the asset's name), wherever the asset lies.
	virtual FPrimaryAssetId GetPrimaryAssetId() const override;
};
