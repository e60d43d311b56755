#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Content/StaticMeshDescription.h"

class UObject;
class UStaticMesh;

// Makes the mesh of a parsed mesh file, with its slots' materials loaded.
class ENGINE_API FStaticMeshBuilder
{
public:
	// The mesh, named Name inside Outer; null with the error of the first slot whose material does
	// not load, and then no mesh is made.
	static UStaticMesh* Build(const FStaticMeshDescription& Mesh, UObject* Outer, FName Name, FContentError& OutError);
};
