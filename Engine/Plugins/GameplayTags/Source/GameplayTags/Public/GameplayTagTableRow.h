#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameplayTagTableRow.generated.h"

// One declared tag: a +GameplayTagList=(Tag="A.B",DevComment="...") line of the settings.
USTRUCT()
struct GAMEPLAYTAGS_API FGameplayTagTableRow
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	FName Tag;

	UPROPERTY(EditAnywhere)
	FString DevComment;
};
