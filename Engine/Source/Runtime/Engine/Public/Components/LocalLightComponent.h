#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponent.h"
#include "LocalLightComponent.generated.h"

// A light at a place, reaching no farther than its attenuation radius.
UCLASS(abstract)
class ENGINE_API ULocalLightComponent : public ULightComponent
{
	GENERATED_BODY()

public:
	ULocalLightComponent();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	float AttenuationRadius;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	void SetAttenuationRadius(float NewRadius);
};
