#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "LightComponentBase.generated.h"

// What every light has: how bright, what colour, whether it lights the world and casts shadows.
UCLASS(abstract, ClassGroup = Lights)
class ENGINE_API ULightComponentBase : public USceneComponent
{
	GENERATED_BODY()

public:
	ULightComponentBase();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	float Intensity;

	// sRGB, as picked.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	FColor LightColor;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	bool bAffectsWorld;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	bool CastShadows;
};
