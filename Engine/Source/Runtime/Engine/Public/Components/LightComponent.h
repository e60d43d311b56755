#pragma once

#include "CoreMinimal.h"
#include "Components/LightComponentBase.h"
#include "LightSceneProxy.h"
#include "LightComponent.generated.h"

// A light in the scene. While registered in a world with a scene, visible and affecting the world,
// it has a proxy there; a change through a setter rebuilds the proxy, a move updates it.
UCLASS(abstract)
class ENGINE_API ULightComponent : public ULightComponentBase
{
	GENERATED_BODY()

public:
	// The renderer's copy while in a scene. Game thread: compare or hand on only.
	FLightSceneProxy* SceneProxy = nullptr;

	virtual ELightType GetLightType() const;

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	void SetIntensity(float NewIntensity);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	void SetLightColor(FLinearColor NewLightColor, bool bSRGB = true);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	void SetCastShadows(bool bNewValue);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Components|Light")
	void SetAffectsWorld(bool bAffects);

	// The colour in linear terms, without the intensity.
	FLinearColor GetLightColorLinear() const;

	// Whether the scene should light with it now.
	bool ShouldAddToScene() const;

protected:
	virtual void CreateRenderState() override;
	virtual void DestroyRenderState() override;
	virtual void SendRenderTransform() override;
};
