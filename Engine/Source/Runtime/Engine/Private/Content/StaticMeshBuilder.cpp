/*
 * Turns a parsed mesh description into a UStaticMesh. The materials are loaded slot by slot first,
 * and the object is created only once they have all succeeded, so a failed load leaves nothing
 * half-built in Outer. Slots keep their order, because the triangles name their material by slot
 * position.
 */
#include "Content/StaticMeshBuilder.h"

#include "Content/ContentAssetLoader.h"
#include "Content/ContentPropertyWriter.h"
#include "Engine/StaticMesh.h"
#include "Materials/MaterialInterface.h"

namespace
{
	// Succeeds with a null material for "None"; otherwise an object that loads but is no material
	// is an error too, reported on the slot's own line.
	bool LoadSlotMaterial(const FStaticMeshSlotDescription& Slot, const FString& File, UMaterialInterface*& OutMaterial,
	                      FContentError& OutError)
	{
		OutMaterial = nullptr;
		if (Slot.MaterialPath.Equals(TEXT("None")))
		{
			return true;
		}
		FContentError LoadError;
		UObject* Loaded = FContentAssetLoader::LoadAsset(Slot.MaterialPath, LoadError);
		if (!Loaded)
		{
			OutError = FContentError::At(
			    File, Slot.Line, FString::Printf(TEXT("Slot '%s': the material does not load: %s"), *Slot.Name, *LoadError.ToString()));
			return false;
		}
		OutMaterial = Cast<UMaterialInterface>(Loaded);
		if (!OutMaterial)
		{
			OutError = FContentError::At(File, Slot.Line,
			                             FString::Printf(TEXT("Slot '%s': %s is a %s, not a material"), *Slot.Name, *Slot.MaterialPath,
			                                             *FContentPropertyWriter::TypeName(Loaded->GetClass())));
			return false;
		}
		return true;
	}
}

UStaticMesh* FStaticMeshBuilder::Build(const FStaticMeshDescription& Mesh, UObject* Outer, FName Name, FContentError& OutError)
{
	TArray<FStaticMaterial> Slots;
	for (const FStaticMeshSlotDescription& Slot : Mesh.Slots)
	{
		FStaticMaterial& Material = Slots.AddDefaulted_GetRef();
		Material.MaterialSlotName = FName(*Slot.Name);
		UMaterialInterface* Loaded = nullptr;
		if (!LoadSlotMaterial(Slot, Mesh.File, Loaded, OutError))
		{
			return nullptr;
		}
		Material.MaterialInterface = Loaded;
	}
	UStaticMesh* StaticMesh = NewObject<UStaticMesh>(Outer, Name, RF_Public | RF_Standalone | RF_WasLoaded | RF_LoadCompleted);
	if (!StaticMesh)
	{
		OutError = FContentError::At(Mesh.File, 0, FString::Printf(TEXT("no mesh named %s could be made"), *Name.ToString()));
		return nullptr;
	}
	StaticMesh->StaticMaterials = MoveTemp(Slots);
	// Mesh is const, so a copy is made to be moved from and the caller's description keeps its
	// triangles.
	FStaticMeshGeometry Geometry = Mesh.Geometry;
	StaticMesh->SetGeometry(MoveTemp(Geometry));
	return StaticMesh;
}
