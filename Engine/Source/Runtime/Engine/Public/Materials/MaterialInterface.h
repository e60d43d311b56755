#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Materials/MaterialRenderValues.h"
#include "MaterialInterface.generated.h"

class FMaterialRenderProxy;
class UMaterial;

// Anything a mesh can be drawn with: a material or an instance of one.
UCLASS(abstract, BlueprintType)
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	// The material at the root of the instance chain; null for an instance without a parent.
	virtual UMaterial* GetMaterial();
	virtual const UMaterial* GetMaterial() const;

	// The parameter's value for this material or instance; false when no material in the chain has it.
	virtual bool GetScalarParameterValue(FName ParameterName, float& OutValue) const;

	// Base and emissive colour with every scalar parameter applied; the default grey without a material.
	FMaterialRenderValues GetRenderValues() const;

	// The renderer's copy, made on first use with the current values. Game thread.
	TSharedRef<FMaterialRenderProxy> GetRenderProxy() const;

	virtual void BeginDestroy() override;

protected:
	// Sends the current values to the renderer's copy, if one exists, by a render command.
	void UpdateRenderProxy();

private:
	mutable TSharedPtr<FMaterialRenderProxy> RenderProxy;
};
