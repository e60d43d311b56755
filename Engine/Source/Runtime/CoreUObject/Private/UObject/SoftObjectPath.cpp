/*
 * Splits a textual object path into its parts, and finds or loads the object it names. In
 * "/Game/Map.Map:Level.Door" the package is "/Game/Map", the asset "Map" and the sub-path
 * "Level.Door".
 */
#include "UObject/SoftObjectPath.h"

#include "CoreUObjectLog.h"
#include "UObject/Object.h"

FSoftObjectPath::FSoftObjectPath(const UObject* Object)
{
	if (Object)
	{
		Path = Object->GetPathName();
	}
}

static int32 FindSubPathStart(const FString& Path)
{
	int32 Colon = INDEX_NONE;
	// Without a colon the start is the path's length, so the asset path is the whole text and the
	// sub-path is empty.
	return Path.FindChar(TEXT(':'), Colon) ? Colon : Path.Len();
}

FString FSoftObjectPath::GetAssetPathString() const
{
	return Path.Left(FindSubPathStart(Path));
}

FString FSoftObjectPath::GetLongPackageName() const
{
	// The sub-path is cut off first, because a dot inside it could be taken for the end of the
	// package name.
	const FString AssetPath = GetAssetPathString();
	int32 Dot = INDEX_NONE;
	return AssetPath.FindChar(TEXT('.'), Dot) ? AssetPath.Left(Dot) : AssetPath;
}

FString FSoftObjectPath::GetAssetName() const
{
	const FString AssetPath = GetAssetPathString();
	int32 Dot = INDEX_NONE;
	return AssetPath.FindChar(TEXT('.'), Dot) ? AssetPath.RightChop(Dot + 1) : FString();
}

FString FSoftObjectPath::GetSubPathString() const
{
	const int32 Start = FindSubPathStart(Path);
	return Start < Path.Len() ? Path.RightChop(Start + 1) : FString();
}

UObject* FSoftObjectPath::ResolveObject() const
{
	return IsNull() ? nullptr : StaticFindObject(UObject::StaticClass(), nullptr, *Path);
}

UObject* FSoftObjectPath::TryLoad() const
{
	if (IsNull())
	{
		return nullptr;
	}
	// An object already in memory is returned without loading. A failed load gives a warning and
	// null.
	if (UObject* Found = ResolveObject())
	{
		return Found;
	}
	UObject* Loaded = CallLoadObjectHook(Path);
	UE_CLOG(!Loaded, LogUObjectGlobals, Warning, TEXT("FSoftObjectPath::TryLoad: could not load %s"), *Path);
	return Loaded;
}
