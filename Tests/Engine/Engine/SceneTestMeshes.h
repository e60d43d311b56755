#pragma once

#include "CoreMinimal.h"
#include "Engine/StaticMesh.h"
#include "Materials/Material.h"

// Small assets made in memory for the scene's tests.
namespace SceneTestMeshes
{
	// A 100 x 100 square in the XY plane facing up, centred on the origin, in one slot with Material.
	inline UStaticMesh* MakeSquare(UMaterialInterface* Material = nullptr)
	{
		UStaticMesh* Mesh = NewObject<UStaticMesh>();
		FStaticMeshGeometry Geometry;
		Geometry.Positions = {FVector(-50.0, -50.0, 0.0), FVector(50.0, -50.0, 0.0), FVector(50.0, 50.0, 0.0), FVector(-50.0, 50.0, 0.0)};
		Geometry.Normals = {FVector(0.0, 0.0, 1.0), FVector(0.0, 0.0, 1.0), FVector(0.0, 0.0, 1.0), FVector(0.0, 0.0, 1.0)};
		Geometry.Indices = {0, 1, 2, 0, 2, 3};
		Geometry.TriangleMaterialIndices = {0, 0};
		Mesh->SetGeometry(MoveTemp(Geometry));
		FStaticMaterial Slot;
		Slot.MaterialInterface = Material;
		Slot.MaterialSlotName = TEXT("Surface");
		Mesh->StaticMaterials.Add(Slot);
		return Mesh;
	}

	inline UMaterial* MakeMaterial(const FLinearColor& BaseColor, const FLinearColor& EmissiveColor = FLinearColor::Black)
	{
		UMaterial* Material = NewObject<UMaterial>();
		Material->BaseColor = BaseColor;
		Material->EmissiveColor = EmissiveColor;
		return Material;
	}
}
