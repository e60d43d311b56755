/*
 * Carries the declared tags from the configuration into memory as a plain list; it checks nothing,
 * so a row may be empty or repeat a name.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagTableRow.h"
#include "UObject/Object.h"
#include "GameplayTagsSettings.generated.h"

// The project's tags, section [/Script/GameplayTags.GameplayTagsSettings] of
// Config/DefaultGameplayTags.ini.
UCLASS(config = GameplayTags)
class GAMEPLAYTAGS_API UGameplayTagsSettings : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(config, EditAnywhere)
	TArray<FGameplayTagTableRow> GameplayTagList;
};
