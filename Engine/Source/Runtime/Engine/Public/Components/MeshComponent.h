#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Materials/MaterialInterface.h"
#include "MeshComponent.generated.h"

// A primitive drawn from a mesh, with a material per slot that the component may override.
UCLASS(abstract)
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	// Per slot; a null entry keeps the mesh's own material.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	TArray<TObjectPtr<UMaterialInterface>> OverrideMaterials;

	virtual int32 GetNumMaterials() const override;
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const override;

	// Overrides the slot's material; a negative index is ignored.
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);

	TArray<UMaterialInterface*> GetMaterials() const;
};
