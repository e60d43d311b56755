#pragma once

#include "CoreMinimal.h"
#include "HAL/CriticalSection.h"
#include "HashBucket.h"

class UObjectBase;

// Objects by (outer, name), by name and by outer, for finding objects and keeping names unique
// under an outer. Every operation takes constant time, on average, in the number of objects;
// GetInners and GetObjectsWithName take time in what they return.
//
// Thread contract: any thread may call any function; each takes the table's lock, which is
// recursive, so a caller may hold it across a find and the add that depends on it.
class FUObjectHashTables
{
public:
	static FUObjectHashTables& Get();

	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);

	// The object of that name directly inside Outer (null: a top-level object), of any class.
	UObjectBase* FindInOuter(const UObjectBase* Outer, FName Name) const;
	// Every object of that name, wherever it lives, oldest first.
	void GetObjectsWithName(FName Name, TArray<UObjectBase*>& Out) const;
	// Whether an object lives at this address; never reads the address.
	bool ContainsObject(const void* Address) const;
	// The objects directly inside Outer, oldest first.
	void GetInners(const UObjectBase* Outer, TArray<UObjectBase*>& Out) const;

	FCriticalSection& GetLock() const { return Lock; }

private:
	struct FOuterAndName
	{
		const UObjectBase* Outer;
		FName Name;

		bool operator==(const FOuterAndName& Other) const { return Outer == Other.Outer && Name == Other.Name; }
		friend uint32 GetTypeHash(const FOuterAndName& Key) { return HashCombineFast(GetTypeHash(Key.Outer), GetTypeHash(Key.Name)); }
	};

	// Names are unique under an outer, so a key holds one object, more only for a moment (an
	// object moved under an outer that has its name, or one waiting to be destroyed).
	TMap<FOuterAndName, FHashBucket> ByOuterAndName;
	TMap<FName, FHashBucket> ByName;
	TMap<const UObjectBase*, FHashBucket> ByOuter;
	TSet<const void*> Addresses;
	mutable FCriticalSection Lock;
};
