/*
 * Ties a mesh asset to a component: material count, geometry and bounds are read from the current
 * StaticMesh, with a fallback for when none is set. Setting a different mesh updates the bounds
 * and then marks the render state dirty.
 */
#include "Components/StaticMeshComponent.h"

#include "Engine/StaticMesh.h"
#include "Materials/MaterialInterface.h"

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	UpdateBounds();
	MarkRenderStateDirty();
	return true;
}

UStaticMesh* UStaticMeshComponent::GetStaticMesh() const
{
	return StaticMesh;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
	// The larger count wins: 2 mesh slots and 3 from the base class give 3.
	return FMath::Max(StaticMesh ? StaticMesh->StaticMaterials.Num() : 0, Super::GetNumMaterials());
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 ElementIndex) const
{
	// A non-null material from the base class wins; otherwise the mesh's own slot is used.
	if (UMaterialInterface* Override = Super::GetMaterial(ElementIndex))
	{
		return Override;
	}
	return StaticMesh ? StaticMesh->GetMaterial(ElementIndex) : nullptr;
}

TSharedPtr<const FStaticMeshGeometry> UStaticMeshComponent::GetRenderGeometry() const
{
	if (!StaticMesh)
	{
		return nullptr;
	}
	return StaticMesh->GetGeometry();
}

FBoxSphereBounds UStaticMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (!StaticMesh)
	{
		return Super::CalcBounds(LocalToWorld);
	}
	return StaticMesh->GetBounds().TransformBy(LocalToWorld);
}
