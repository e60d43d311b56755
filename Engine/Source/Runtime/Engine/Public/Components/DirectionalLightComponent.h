#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponent.h"
#include "DirectionalLightComponent.generated.h"

// Light from far away along the component's forward axis, the same everywhere, like the sun.
UCLASS(ClassGroup = Lights, meta = (BlueprintSpawnableComponent))
class ENGINE_API UDirectionalLightComponent : public ULightComponent
{
	GENERATED_BODY()

public:
	virtual ELightType GetLightType() const override;
};
