#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DirectoryPath.generated.h"

// A content folder as settings name one: (Path="/Game/Folder").
USTRUCT(BlueprintType)
struct FDirectoryPath
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere)
	FString Path;
};
