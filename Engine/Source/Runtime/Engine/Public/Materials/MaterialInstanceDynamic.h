#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "Materials/ScalarParameterValue.h"
#include "MaterialInstanceDynamic.generated.h"

// An instance of a material whose scalar parameters change at run time; every change reaches the
// renderer's copy, and so every mesh drawn with it.
UCLASS(BlueprintType)
class ENGINE_API UMaterialInstanceDynamic : public UMaterialInterface
{
	GENERATED_BODY()

public:
	// A new instance of ParentMaterial (which may be null) inside InOuter.
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter);
	static UMaterialInstanceDynamic* Create(UMaterialInterface* ParentMaterial, UObject* InOuter, FName Name);

	// Kept also for a parameter the parent lacks: it then scales nothing.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	void SetScalarParameterValue(FName ParameterName, float Value);

	UFUNCTION(BlueprintCallable, Category = "Rendering|Material", meta = (DisplayName = "GetScalarParameterValue"))
	float K2_GetScalarParameterValue(FName ParameterName);

	UMaterialInterface* GetParent() const;

	virtual UMaterial* GetMaterial() override;
	virtual const UMaterial* GetMaterial() const override;
	virtual bool GetScalarParameterValue(FName ParameterName, float& OutValue) const override;

private:
	UPROPERTY()
	TObjectPtr<UMaterialInterface> Parent;

	UPROPERTY()
	TArray<FScalarParameterValue> ScalarParameterValues;
};
