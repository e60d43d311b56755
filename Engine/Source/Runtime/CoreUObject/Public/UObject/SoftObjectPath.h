#pragma once

#include "CoreMinimal.h"

class UObject;

// The path of an object that may not be loaded: "/Game/Maps/Level.Level" or with a sub-path
// ("/Game/Maps/Level.Level:PersistentLevel.Actor").
struct COREUOBJECT_API FSoftObjectPath
{
	FSoftObjectPath() = default;
	FSoftObjectPath(const FString& InPath) : Path(InPath) {}
	FSoftObjectPath(const TCHAR* InPath) : Path(InPath ? FString(InPath) : FString()) {}
	FSoftObjectPath(const UObject* Object);

	const FString& ToString() const { return Path; }
	FString GetAssetPathString() const;
	// "/Game/Maps/Level"
	FString GetLongPackageName() const;
	// "Level"
	FString GetAssetName() const;
	FString GetSubPathString() const;
	bool IsNull() const { return Path.IsEmpty(); }
	bool IsValid() const { return !Path.IsEmpty(); }
	void Reset() { Path.Empty(); }
	void SetPath(const FString& InPath) { Path = InPath; }

	// The object if it is in memory.
	UObject* ResolveObject() const;
	// The object, loaded through the Engine module's loader when it is not in memory.
	UObject* TryLoad() const;

	bool operator==(const FSoftObjectPath& Other) const { return Path == Other.Path; }
	bool operator!=(const FSoftObjectPath& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FSoftObjectPath& SoftPath) { return GetTypeHash(SoftPath.Path); }

private:
	FString Path;
};
