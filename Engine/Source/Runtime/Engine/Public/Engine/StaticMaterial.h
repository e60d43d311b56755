#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "StaticMaterial.generated.h"

// A material slot of a static mesh: its name and the material drawn there unless a component overrides it.
USTRUCT(BlueprintType)
struct ENGINE_API FStaticMaterial
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = StaticMesh)
	TObjectPtr<UMaterialInterface> MaterialInterface;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = StaticMesh)
	FName MaterialSlotName;
};
