#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "Materials/MaterialScalarParameter.h"
#include "Material.generated.h"

// A surface: a base colour lit by the scene's lights, an emissive colour that glows without light,
// and named scalar parameters that scale either. Loaded from content as a data asset.
UCLASS(BlueprintType)
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterial();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material)
	FLinearColor BaseColor;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material)
	FLinearColor EmissiveColor;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material)
	TArray<FMaterialScalarParameter> ScalarParameters;

	virtual UMaterial* GetMaterial() override;
	virtual const UMaterial* GetMaterial() const override;
	virtual bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;

	// The colours with each parameter's value as Instance reports it.
	FMaterialRenderValues ComputeRenderValues(const UMaterialInterface& Instance) const;
};
