#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

// Asset lookups for class constructors. A finder looks its object up once, when it is constructed;
// held in a function-local static it does so once per process.
namespace ConstructorHelpers
{
	// "Class'/Game/Folder/Asset.Asset'" becomes "/Game/Folder/Asset.Asset": everything up to the first
	// quote and the closing quote go. A path without a wrapper is left as it is; bAssumeClass is
	// kept for callers and changes nothing.
	COREUOBJECT_API void StripObjectClass(FString& PathName, bool bAssumeClass = false);

	// The object of Class at PathName, found or loaded, and kept from garbage collection for the rest
	// of the run; null when there is none.
	COREUOBJECT_API UObject* FindOrLoadObject(const FString& PathName, const UClass* Class);

	// Logs "CDO Constructor (<class under construction>): Failed to find <ObjectToFind>" as an error.
	COREUOBJECT_API void FailedToFind(const TCHAR* ObjectToFind);

	template <class T>
	struct FObjectFinder
	{
		T* Object;

		explicit FObjectFinder(const TCHAR* ObjectToFind)
		{
			FString PathName(ObjectToFind);
			StripObjectClass(PathName, true);
			Object = static_cast<T*>(FindOrLoadObject(PathName, T::StaticClass()));
			if (!Object)
			{
				FailedToFind(ObjectToFind);
			}
		}

		bool Succeeded() const { return Object != nullptr; }
	};
}
