#pragma once

#include "CoreMinimal.h"
#include "Engine/StaticMeshGeometry.h"

// A material slot of a parsed mesh file: its name and the material's object path ("None" for none).
struct FStaticMeshSlotDescription
{
	FString Name;
	FString MaterialPath;
	int32 Line = 0;
};

// A parsed mesh file: its slots and its triangles, normals of unit length.
struct FStaticMeshDescription
{
	FString File;
	TArray<FStaticMeshSlotDescription> Slots;
	FStaticMeshGeometry Geometry;
};
