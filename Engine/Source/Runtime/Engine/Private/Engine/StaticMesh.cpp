/*
 * Stores a mesh's geometry together with its bounding box and looks up its material slots. The box
 * is computed once in SetGeometry, so bounds queries never walk the vertices.
 */
#include "Engine/StaticMesh.h"

#include "Materials/MaterialInterface.h"

void UStaticMesh::SetGeometry(FStaticMeshGeometry&& NewGeometry)
{
	// Must come before the move below, which empties NewGeometry.
	const FBox Box = NewGeometry.CalcBoundingBox();
	// Geometry without vertices has no valid box and gets a zero-sized one at the origin.
	BoundingBox = Box.IsValid ? Box : FBox(FVector::ZeroVector, FVector::ZeroVector);
	Geometry = MakeShared<const FStaticMeshGeometry>(MoveTemp(NewGeometry));
}

const TSharedRef<const FStaticMeshGeometry>& UStaticMesh::GetGeometry() const
{
	return Geometry;
}

FBoxSphereBounds UStaticMesh::GetBounds() const
{
	return FBoxSphereBounds(BoundingBox);
}

FBox UStaticMesh::GetBoundingBox() const
{
	return BoundingBox;
}

int32 UStaticMesh::GetNumTriangles() const
{
	return Geometry->NumTriangles();
}

UMaterialInterface* UStaticMesh::GetMaterial(int32 MaterialIndex) const
{
	return StaticMaterials.IsValidIndex(MaterialIndex) ? StaticMaterials[MaterialIndex].MaterialInterface.Get() : nullptr;
}

// The first slot with the name wins; INDEX_NONE means no slot has it.
int32 UStaticMesh::GetMaterialIndex(FName MaterialSlotName) const
{
	return StaticMaterials.IndexOfByPredicate([MaterialSlotName](const FStaticMaterial& Slot)
	                                          { return Slot.MaterialSlotName == MaterialSlotName; });
}
