#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/StaticMaterial.h"
#include "Engine/StaticMeshGeometry.h"
#include "StaticMesh.generated.h"

class UMaterialInterface;

// Triangles with normals, grouped by material slot; loaded from a ".mesh" content file.
UCLASS(BlueprintType)
class ENGINE_API UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = StaticMesh)
	TArray<FStaticMaterial> StaticMaterials;

	// Replaces the geometry. Components already drawing the mesh keep the old one until their
	// render state is rebuilt (SetStaticMesh does that).
	void SetGeometry(FStaticMeshGeometry&& NewGeometry);

	// Never null: an empty geometry before SetGeometry.
	const TSharedRef<const FStaticMeshGeometry>& GetGeometry() const;

	// Bounds in the mesh's own space; a point at the origin for a mesh without vertices.
	FBoxSphereBounds GetBounds() const;
	FBox GetBoundingBox() const;

	int32 GetNumTriangles() const;

	// The slot's material, or null for a slot without one or out of range.
	UMaterialInterface* GetMaterial(int32 MaterialIndex) const;

	// INDEX_NONE when no slot has that name.
	int32 GetMaterialIndex(FName MaterialSlotName) const;

private:
	TSharedRef<const FStaticMeshGeometry> Geometry = MakeShared<const FStaticMeshGeometry>();
	FBox BoundingBox = FBox(FVector::ZeroVector, FVector::ZeroVector);
};
