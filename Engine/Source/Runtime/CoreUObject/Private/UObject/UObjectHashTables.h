#pragma once

#include "CoreMinimal.h"
#include "HAL/CriticalSection.h"

class UObjectBase;

// Objects by name and by outer, for finding objects and keeping names unique under an outer.
class FUObjectHashTables
{
public:
	static FUObjectHashTables& Get();

	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);

	// The object of that name directly inside Outer (null: a top-level object), of any class.
	UObjectBase* FindInOuter(const UObjectBase* Outer, FName Name) const;
	// Every object of that name, wherever it lives.
	void GetObjectsWithName(FName Name, TArray<UObjectBase*>& Out) const;
	// Whether an object lives at this address; never reads the address.
	bool ContainsObject(const void* Address) const;
	// The objects directly inside Outer.
	void GetInners(const UObjectBase* Outer, TArray<UObjectBase*>& Out) const;

	FCriticalSection& GetLock() const { return Lock; }

private:
	TMap<FName, TArray<UObjectBase*>> ByName;
	TMap<const UObjectBase*, TArray<UObjectBase*>> ByOuter;
	TSet<const void*> Addresses;
	mutable FCriticalSection Lock;
};
