#pragma once

#include "CoreTypes.h"
#include "Misc/CoreMiscDefines.h"

class UObject;

// A reference that does not keep its object alive: the object's slot and the slot's serial number.
// Get() is null once the object is destroyed, unreachable or marked as garbage.
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { operator=(Object); }
	FWeakObjectPtr& operator=(const UObject* Object);

	UObject* Get() const;
	// bEvenIfGarbage: a garbage-marked object still counts, until it is destroyed.
	UObject* Get(bool bEvenIfGarbage) const;
	bool IsValid(bool bEvenIfGarbage = false, bool bThreadsafeTest = false) const;
	// Pointed at an object once, and that object is gone.
	bool IsStale(bool bIncludingGarbage = true) const;
	bool IsExplicitlyNull() const { return ObjectIndex == INDEX_NONE; }
	void Reset()
	{
		ObjectIndex = INDEX_NONE;
		ObjectSerialNumber = 0;
	}

	bool operator==(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	bool operator!=(const FWeakObjectPtr& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr)
	{
		return uint32(Ptr.ObjectIndex) ^ (uint32(Ptr.ObjectSerialNumber) * 2654435761u);
	}

	int32 GetObjectIndex() const { return ObjectIndex; }
	int32 GetObjectSerialNumber() const { return ObjectSerialNumber; }

private:
	int32 ObjectIndex = INDEX_NONE;
	int32 ObjectSerialNumber = 0;
};
