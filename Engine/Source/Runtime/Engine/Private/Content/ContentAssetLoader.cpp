/*
 * Turns an object path into a loaded object or a parsed level. Both entry points go through
 * ReadAssetFile, which resolves the path, checks the kind and reads the text. LoadAsset then looks
 * for an object that is already loaded before it parses and builds one, while LoadLevel only fills
 * a description. A static registration installs the hook that routes LoadObject calls to
 * LoadAsset. Failures travel back through FContentError.
 */
#include "Content/ContentAssetLoader.h"

#include "Content/ContentLog.h"
#include "Content/ContentMountPoints.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/DataAssetParser.h"
#include "Content/LevelLoader.h"
#include "Content/LevelParser.h"
#include "Content/StaticMeshBuilder.h"
#include "Content/StaticMeshParser.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/Actor.h"
#include "Components/ActorComponent.h"
#include "Misc/FileHelper.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	// Kind only separates levels from the rest: asking for DataAsset also accepts a static mesh,
	// and LoadAsset picks the parser afterwards from OutFile.Kind. OutFile may already be filled
	// when the result is false.
	bool ReadAssetFile(const FString& ObjectPath, EContentAssetKind Kind, FContentAssetFile& OutFile, FString& OutText,
	                   FContentError& OutError)
	{
		FString Problem;
		if (!FContentMountPoints::Get().Resolve(ObjectPath, OutFile, Problem))
		{
			OutError = FContentError::At(ObjectPath, 0, Problem);
			return false;
		}
		// Assets of every kind but levels load as objects.
		const bool bLevelWanted = Kind == EContentAssetKind::Level;
		if ((OutFile.Kind == EContentAssetKind::Level) != bLevelWanted)
		{
			const TCHAR* What = Kind == EContentAssetKind::Level ? TEXT("a level") : TEXT("a data asset");
			OutError = FContentError::At(OutFile.DisplayPath, 0, FString::Printf(TEXT("'%s' is not %s"), *ObjectPath, What));
			return false;
		}
		if (!FFileHelper::LoadFileToString(OutText, *OutFile.FilePath))
		{
			OutError = FContentError::At(OutFile.DisplayPath, 0, TEXT("the file cannot be read"));
			return false;
		}
		return true;
	}

	UClass* FindAssetClass(const FDataAssetDescription& Asset, FContentError& OutError)
	{
		FString Problem;
		UClass* Class = FLevelLoader::FindClass(Asset.ClassPath, nullptr, TEXT(""), Problem);
		// A class of the wrong kind becomes null with its own Problem, so it shares the error
		// report below with a class that was not found.
		if (Class && (Class->IsChildOf(AActor::StaticClass()) || Class->IsChildOf(UActorComponent::StaticClass())))
		{
			Problem = FString::Printf(TEXT("class %s is an actor or component class; a data asset needs another class"),
			                          *FContentPropertyWriter::TypeName(Class));
			Class = nullptr;
		}
		if (!Class)
		{
			OutError = FContentError::At(Asset.File, Asset.ClassLine, FString::Printf(TEXT("Asset: %s"), *Problem));
		}
		return Class;
	}

	UObject* LoadStaticMesh(const FContentAssetFile& File, const FString& Text, FContentError& OutError)
	{
		FStaticMeshDescription Mesh;
		if (!FStaticMeshParser::Parse(Text, File.DisplayPath, Mesh, OutError))
		{
			return nullptr;
		}
		// The package is created only after parsing has succeeded, so malformed text creates none.
		return FStaticMeshBuilder::Build(Mesh, CreatePackage(*File.PackageName), FName(*File.ObjectName), OutError);
	}

	UObject* LoadDataAsset(const FContentAssetFile& File, const FString& Text, FContentError& OutError)
	{
		FDataAssetDescription Asset;
		if (!FDataAssetParser::Parse(Text, File.DisplayPath, Asset, OutError))
		{
			return nullptr;
		}
		UClass* Class = FindAssetClass(Asset, OutError);
		if (!Class)
		{
			return nullptr;
		}
		// The values go into a scratch object first, so that a failed load leaves nothing under the asset's name.
		UObject* Scratch = NewObject<UObject>(GetTransientPackageAsObject(), Class, NAME_None, RF_Transient);
		const bool bApplied =
		    Scratch && FContentPropertyWriter::Apply(Scratch, Asset.Properties, File.DisplayPath, TEXT("Asset"), OutError);
		UObject* Object = nullptr;
		if (bApplied)
		{
			UPackage* Package = CreatePackage(*File.PackageName);
			// Scratch is passed as the template, so the named object starts out with the applied
			// values. Scratch must stay valid until this call returns, which is why it is marked
			// as garbage only afterwards.
			Object = NewObject<UObject>(Package, Class, FName(*File.ObjectName),
			                            RF_Public | RF_Standalone | RF_WasLoaded | RF_LoadCompleted, Scratch);
		}
		if (Scratch)
		{
			Scratch->MarkAsGarbage();
		}
		// A failed Apply has already filled OutError, so only a failed creation is reported here.
		if (bApplied && !Object)
		{
			OutError = FContentError::At(
			    File.DisplayPath, Asset.ClassLine,
			    FString::Printf(TEXT("Asset: no object of class %s could be made"), *FContentPropertyWriter::TypeName(Class)));
		}
		return Object;
	}
}

namespace
{
	// Content loads through LoadObject from the start: class default objects may load assets.
	struct FLoadHookRegistration
	{
		FLoadHookRegistration() { FContentAssetLoader::InstallLoadHook(); }
	};
	// Its constructor runs during static initialisation, and that is what installs the hook;
	// nothing else here refers to it.
	const FLoadHookRegistration LoadHookRegistration;
}

void FContentAssetLoader::InstallLoadHook()
{
	SetLoadObjectHook(
	    [](const FString& ObjectPath) -> UObject*
	    {
		    FContentError Error;
		    UObject* Object = LoadAsset(ObjectPath, Error);
		    if (!Object)
		    {
			    // The hook can return only a pointer, so the error is logged here or its text
			    // would be lost.
			    UE_LOG(LogContent, Error, TEXT("%s"), *Error.ToString());
		    }
		    return Object;
	    });
}

UObject* FContentAssetLoader::LoadAsset(const FString& ObjectPath, FContentError& OutError)
{
	FContentAssetFile File;
	FString Text;
	if (!ReadAssetFile(ObjectPath, EContentAssetKind::DataAsset, File, Text, OutError))
	{
		return nullptr;
	}
	// The lookup uses the resolved path, so "/Game/A/B" and "/Game/A/B.B" find the same object. It
	// comes after the read, so a path whose file is gone fails even while its object is loaded.
	if (UObject* Existing = StaticFindObject(UObject::StaticClass(), nullptr, *File.ObjectPath()))
	{
		return Existing;
	}
	// ReadAssetFile has turned levels away, so what is not a static mesh is loaded as a data
	// asset.
	UObject* Object =
	    File.Kind == EContentAssetKind::StaticMesh ? LoadStaticMesh(File, Text, OutError) : LoadDataAsset(File, Text, OutError);
	if (!Object)
	{
		return nullptr;
	}
	// Loaded content stays loaded for the rest of the run, so every later load finds the same object.
	Object->AddToRoot();
	// As after any load, the object finishes its set-up from its values (a texture builds its resource).
	Object->PostLoad();
	UE_LOG(LogContent, Log, TEXT("Loaded %s from %s"), *File.ObjectPath(), *File.DisplayPath);
	return Object;
}

bool FContentAssetLoader::LoadLevel(const FString& ObjectPath, FLevelDescription& OutLevel, FContentError& OutError)
{
	FContentAssetFile File;
	FString Text;
	if (!ReadAssetFile(ObjectPath, EContentAssetKind::Level, File, Text, OutError))
	{
		return false;
	}
	// There is no lookup of earlier results: each call reads and parses the file again.
	return FLevelParser::Parse(Text, File.DisplayPath, OutLevel, OutError);
}
