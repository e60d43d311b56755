#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UObjectBase.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectGlobals.h"

class UClass;

// What the object system does to objects behind their public interface.
struct FObjectSystemAccess
{
	static void SetClass(UObjectBase* Object, UClass* Class);
	// Moves the object to another outer, keeping the name tables right.
	static void SetOuter(UObjectBase* Object, UObject* NewOuter);
	// Renames and moves the object, keeping the name tables right.
	static void SetNameAndOuter(UObjectBase* Object, FName NewName, UObject* NewOuter);
	static FUObjectItem* GetItem(const UObjectBase* Object);
	static bool HasInternalFlags(const UObjectBase* Object, EInternalObjectFlags Flags);
	// Change the flags of the object's slot; the liveness flags among them are kept in the object too.
	static void SetInternalFlags(UObjectBase* Object, EInternalObjectFlags Flags);
	static void ClearInternalFlags(UObjectBase* Object, EInternalObjectFlags Flags);
	// The slot flags that say an object is dead or dying, mirrored in the object.
	static constexpr EInternalObjectFlags LivenessFlags = EInternalObjectFlags::Garbage | EInternalObjectFlags::Unreachable;
	static EInternalObjectFlags DeadFlags(bool bIncludeGarbage)
	{
		return bIncludeGarbage ? EInternalObjectFlags::Unreachable : LivenessFlags;
	}
	// Not destroyed, not being destroyed and not found unreachable; garbage when bIncludeGarbage.
	// A registered object holds its slot until its destructor frees it, so the object alone tells:
	// a check reads no second, scattered slot of the object array.
	static bool IsLive(const UObjectBase* Object, bool bIncludeGarbage)
	{
		if (!Object || Object->InternalIndex == INDEX_NONE)
		{
			return false;
		}
		const uint32 Liveness = Object->LivenessFlags.load(std::memory_order_acquire);
		return (Liveness & uint32(DeadFlags(bIncludeGarbage))) == 0 && (Object->GetFlags() & RF_BeginDestroyed) == 0;
	}
	// The same, for the object in Item.
	static bool IsLive(const FUObjectItem& Item, const UObjectBase* Object, bool bIncludeGarbage)
	{
		if (Item.Object.load(std::memory_order_acquire) != Object)
		{
			return false;
		}
		return !Item.HasAnyFlags(DeadFlags(bIncludeGarbage)) && (Object->GetFlags() & RF_BeginDestroyed) == 0;
	}
	// The object in Item while the slot still holds the one given SerialNumber and it is live;
	// null for no slot.
	static UObject* GetLiveObject(const FUObjectItem* Item, int32 SerialNumber, bool bIncludeGarbage)
	{
		if (!Item || Item->SerialNumber.load(std::memory_order_acquire) != SerialNumber)
		{
			return nullptr;
		}
		UObjectBase* Object = Item->Object.load(std::memory_order_acquire);
		return Object && IsLive(*Item, Object, bIncludeGarbage) ? static_cast<UObject*>(Object) : nullptr;
	}
};

// Zeroed storage for an object of Size bytes, aligned for it; freed with FreeObjectMemory.
void* AllocateObjectMemory(int32 Size, int32 Alignment);
void FreeObjectMemory(void* Memory, int32 Alignment);

// StaticConstructObject_Internal with the archetype given rather than found: the reflection
// objects themselves are made this way, before any class default object can exist.
UObject* StaticConstructObjectWithArchetype(const FStaticConstructObjectParameters& Params, UObject* Archetype);

// The reflection objects the generated code makes: rooted, public and native.
UObject* ConstructCompiledInObject(UClass* Class, UObject* Outer, FName Name);
UPackage* FindOrCreateScriptPackage(const TCHAR* PackageName);

// The Core delegate hooks, installed once.
void InstallDelegateObjectHooks();
