/*
 * Ties an object's lifetime to the global object array and the hash tables. Construction copies
 * class, outer, name and flags from the initializer, takes an array index and then enters the
 * tables; destruction leaves the tables and frees the index. FObjectSystemAccess changes the
 * private fields afterwards. The tables are keyed by name and outer, so a rename takes the object
 * out under its old key before writing the new one.
 */
#include "UObject/UObjectBase.h"

#include "CoreUObjectLog.h"
#include "ObjectSystemAccess.h"
#include "UObjectHashTables.h"
#include "Misc/ScopeLock.h"
#include "UObject/Object.h"
#include "UObject/ObjectInitializer.h"

UObjectBase::UObjectBase()
{
	FObjectInitializer* Initializer = FObjectInitializer::GetCurrent();
	checkf(Initializer && Initializer->GetMemory() == static_cast<void*>(this),
	       TEXT("UObjectBase: an object was constructed outside NewObject; objects are made by StaticConstructObject_Internal"));
	InitFrom(*Initializer);
}

UObjectBase::UObjectBase(const FObjectInitializer& Initializer)
{
	checkf(Initializer.GetMemory() == static_cast<void*>(this),
	       TEXT("UObjectBase: the object initializer of '%s' was passed to another object"), *Initializer.GetName().ToString());
	InitFrom(Initializer);
}

// Skips InitFrom, so the object takes no array index and enters no table.
UObjectBase::UObjectBase(FNoRegistration) {}

UObjectBase::~UObjectBase()
{
	if (InternalIndex != INDEX_NONE)
	{
		FUObjectHashTables::Get().Remove(this);
		GUObjectArray.FreeIndex(InternalIndex);
		InternalIndex = INDEX_NONE;
	}
}

void UObjectBase::InitFrom(const FObjectInitializer& Initializer)
{
	ClassPrivate = const_cast<UClass*>(Initializer.GetClass());
	OuterPrivate = Initializer.GetOuter();
	NamePrivate = Initializer.GetName();
	const bool bRoot = (Initializer.GetFlags() & RF_MarkAsRootSet) != 0;
	// RF_MarkAsRootSet is only a request: it is stripped here and becomes the RootSet flag on the
	// array item, which can be reached only once an index is allocated.
	ObjectFlags = (Initializer.GetFlags() & ~RF_MarkAsRootSet) | RF_NeedInitialization;
	InternalIndex = GUObjectArray.AllocateIndex(this);
	if (bRoot)
	{
		GUObjectArray.IndexToObject(InternalIndex)->SetFlags(EInternalObjectFlags::RootSet);
	}
	// Must follow the name and outer assignments, from which the tables derive their keys.
	FUObjectHashTables::Get().Add(this);
}

bool UObjectBase::IsValidLowLevel() const
{
	const FUObjectItem* Item = GUObjectArray.IndexToObject(InternalIndex);
	// A slot that now holds another object does not point back here, so an index in range is not
	// enough.
	return Item && Item->Object.load(std::memory_order_acquire) == this && ClassPrivate != nullptr;
}

void FObjectSystemAccess::SetClass(UObjectBase* Object, UClass* Class)
{
	Object->ClassPrivate = Class;
}

void FObjectSystemAccess::SetOuter(UObjectBase* Object, UObject* NewOuter)
{
	SetNameAndOuter(Object, Object->NamePrivate, NewOuter);
}

void FObjectSystemAccess::SetNameAndOuter(UObjectBase* Object, FName NewName, UObject* NewOuter)
{
	FUObjectHashTables& Tables = FUObjectHashTables::Get();
	// The lock is recursive, so Remove and Add can take it again. Holding it across both keeps
	// other threads from looking while the object is in no bucket.
	FScopeLock Guard(&Tables.GetLock());
	Tables.Remove(Object);
	Object->NamePrivate = NewName;
	Object->OuterPrivate = NewOuter;
	Tables.Add(Object);
}

FUObjectItem* FObjectSystemAccess::GetItem(const UObjectBase* Object)
{
	return GUObjectArray.ObjectToItem(Object);
}

bool FObjectSystemAccess::HasInternalFlags(const UObjectBase* Object, EInternalObjectFlags Flags)
{
	const FUObjectItem* Item = GetItem(Object);
	return Item && Item->HasAnyFlags(Flags);
}

void FObjectSystemAccess::SetInternalFlags(UObjectBase* Object, EInternalObjectFlags Flags)
{
	GetItem(Object)->SetFlags(Flags);
	// The bits within the LivenessFlags mask are mirrored on the object, so ClearInternalFlags has
	// to clear both copies too.
	Object->LivenessFlags.fetch_or(uint32(Flags & LivenessFlags), std::memory_order_acq_rel);
}

void FObjectSystemAccess::ClearInternalFlags(UObjectBase* Object, EInternalObjectFlags Flags)
{
	GetItem(Object)->ClearFlags(Flags);
	Object->LivenessFlags.fetch_and(~uint32(Flags & LivenessFlags), std::memory_order_acq_rel);
}
