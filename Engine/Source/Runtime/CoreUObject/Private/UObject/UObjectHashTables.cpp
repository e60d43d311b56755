/*
 * Keeps three maps of buckets and a set of addresses in step under one lock. Add and Remove both
 * compute their keys from the object's current name and outer, so these must not change while the
 * object is filed. The list queries append copies to the caller's array, which stays usable after
 * the lock is released.
 */
#include "UObjectHashTables.h"

#include "Misc/ScopeLock.h"
#include "UObject/ObjectCore.h"

FUObjectHashTables& FUObjectHashTables::Get()
{
	static FUObjectHashTables Tables;
	return Tables;
}

static const UObjectBase* OuterOf(const UObjectBase* Object)
{
	return static_cast<const UObjectBase*>(Object->GetOuter());
}

// Removes Object from the bucket under Key, and the bucket once it is empty.
template <typename KeyType>
static void RemoveFromBucket(TMap<KeyType, FHashBucket>& Map, const KeyType& Key, UObjectBase* Object)
{
	if (FHashBucket* Bucket = Map.Find(Key))
	{
		Bucket->Remove(Object);
		if (Bucket->Num() == 0)
		{
			// Bucket points into Map, so it must not be used after this.
			Map.Remove(Key);
		}
	}
}

void FUObjectHashTables::Add(UObjectBase* Object)
{
	FScopeLock Guard(&Lock);
	ByOuterAndName.FindOrAdd(FOuterAndName{OuterOf(Object), Object->GetFName()}).Add(Object);
	ByName.FindOrAdd(Object->GetFName()).Add(Object);
	// A null outer is a key like any other, so top-level objects share one bucket.
	ByOuter.FindOrAdd(OuterOf(Object)).Add(Object);
	Addresses.Add(Object);
}

void FUObjectHashTables::Remove(UObjectBase* Object)
{
	FScopeLock Guard(&Lock);
	Addresses.Remove(Object);
	// If the name or outer had already been changed, this would search the wrong bucket and leave
	// the object behind in the old one.
	RemoveFromBucket(ByOuterAndName, FOuterAndName{OuterOf(Object), Object->GetFName()}, Object);
	RemoveFromBucket(ByName, Object->GetFName(), Object);
	RemoveFromBucket(ByOuter, OuterOf(Object), Object);
}

UObjectBase* FUObjectHashTables::FindInOuter(const UObjectBase* Outer, FName Name) const
{
	FScopeLock Guard(&Lock);
	const FHashBucket* Named = ByOuterAndName.Find(FOuterAndName{Outer, Name});
	// Emptied buckets are dropped from the map, so one found here has an object to give.
	return Named ? Named->First() : nullptr;
}

void FUObjectHashTables::GetObjectsWithName(FName Name, TArray<UObjectBase*>& Out) const
{
	FScopeLock Guard(&Lock);
	if (const FHashBucket* Named = ByName.Find(Name))
	{
		Named->AppendTo(Out);
	}
}

void FUObjectHashTables::GetInners(const UObjectBase* Outer, TArray<UObjectBase*>& Out) const
{
	FScopeLock Guard(&Lock);
	if (const FHashBucket* Inners = ByOuter.Find(Outer))
	{
		Inners->AppendTo(Out);
	}
}

bool FUObjectHashTables::ContainsObject(const void* Address) const
{
	FScopeLock Guard(&Lock);
	return Addresses.Contains(Address);
}
