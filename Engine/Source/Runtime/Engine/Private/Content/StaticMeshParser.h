#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Content/StaticMeshDescription.h"

// Reads the text of a mesh file: "StaticMesh" first, then "Slot", "Vertex" and "Triangle" lines.
class ENGINE_API FStaticMeshParser
{
public:
	// File is the name that messages show. False with the first error found.
	static bool Parse(const FString& Text, const FString& File, FStaticMeshDescription& OutMesh, FContentError& OutError);
};
