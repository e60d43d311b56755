#pragma once

#include "CoreMinimal.h"

// A mesh's triangles in its own space. Once built it never changes, so the game thread and the
// renderer share it read-only through a shared reference.
struct FStaticMeshGeometry
{
	// One position and one unit normal per vertex.
	TArray<FVector> Positions;
	TArray<FVector> Normals;

	// Three vertex indices per triangle.
	TArray<int32> Indices;

	// The material slot of each triangle.
	TArray<int32> TriangleMaterialIndices;

	int32 NumTriangles() const { return TriangleMaterialIndices.Num(); }

	// The box around every position; invalid for a mesh without vertices.
	FBox CalcBoundingBox() const { return FBox(Positions.GetData(), Positions.Num()); }
};
