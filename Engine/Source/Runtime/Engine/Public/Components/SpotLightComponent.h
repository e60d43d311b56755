#pragma once

#include "CoreMinimal.h"
#include "Components/PointLightComponent.h"
#include "SpotLightComponent.generated.h"

// Light from a point in a cone around the component's forward axis.
UCLASS(ClassGroup = Lights, meta = (BlueprintSpawnableComponent))
class ENGINE_API USpotLightComponent : public UPointLightComponent
{
	GENERATED_BODY()

public:
	USpotLightComponent();

	// Half-angles in degrees: full light inside the inner cone, fading to none at the outer one.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	float InnerConeAngle;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Light)
	float OuterConeAngle;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|SpotLight")
	void SetInnerConeAngle(float NewInnerConeAngle);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|SpotLight")
	void SetOuterConeAngle(float NewOuterConeAngle);

	virtual ELightType GetLightType() const override;
};
