/*
 * Stores material overrides by element index and marks the render state dirty when an element's
 * material changes.
 */
#include "Components/MeshComponent.h"

#include "Materials/MaterialInterface.h"

int32 UMeshComponent::GetNumMaterials() const
{
	return OverrideMaterials.Num();
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
	return OverrideMaterials.IsValidIndex(ElementIndex) ? OverrideMaterials[ElementIndex].Get() : nullptr;
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	if (ElementIndex >= OverrideMaterials.Num())
	{
		// Setting element 3 of an empty array makes four entries, with 0 to 2 left null. Setting
		// null past the end grows the array but marks nothing dirty.
		OverrideMaterials.SetNum(ElementIndex + 1);
	}
	if (OverrideMaterials[ElementIndex] != Material)
	{
		OverrideMaterials[ElementIndex] = Material;
		MarkRenderStateDirty();
	}
}

TArray<UMaterialInterface*> UMeshComponent::GetMaterials() const
{
	TArray<UMaterialInterface*> Materials;
	for (int32 Index = 0; Index < GetNumMaterials(); ++Index)
	{
		Materials.Add(GetMaterial(Index));
	}
	return Materials;
}
