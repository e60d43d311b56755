/*
 * Refers to an object by array index and serial number instead of by address, so a later object in
 * the same slot is not mistaken for it.
 */
#include "UObject/WeakObjectPtr.h"

#include "ObjectSystemAccess.h"
#include "UObject/Object.h"
#include "UObject/UObjectArray.h"

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	const FUObjectItem* Item = Object ? GUObjectArray.ObjectToItem(Object) : nullptr;
	// Null and an object without an array item both end as a reset pointer.
	if (!Item)
	{
		Reset();
		return *this;
	}
	ObjectIndex = Object->GetInternalIndex();
	ObjectSerialNumber = Item->SerialNumber.load(std::memory_order_acquire);
	return *this;
}

UObject* FWeakObjectPtr::Get() const
{
	return Get(false);
}

UObject* FWeakObjectPtr::Get(bool bEvenIfGarbage) const
{
	return FObjectSystemAccess::GetLiveObject(GUObjectArray.IndexToObject(ObjectIndex), ObjectSerialNumber, bEvenIfGarbage);
}

bool FWeakObjectPtr::IsValid(bool bEvenIfGarbage, bool) const
{
	return Get(bEvenIfGarbage) != nullptr;
}

bool FWeakObjectPtr::IsStale(bool bIncludingGarbage) const
{
	// INDEX_NONE counts as empty, not stale. The flag is inverted because counting garbage as
	// stale means Get must refuse it.
	return ObjectIndex != INDEX_NONE && Get(!bIncludingGarbage) == nullptr;
}
