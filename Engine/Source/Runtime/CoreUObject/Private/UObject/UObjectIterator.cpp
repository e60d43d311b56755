/*
 * Walks the global object array by index, stopping at live objects that pass the class and flag
 * filters. The constructor advances once to reach the first match, and a null Object marks the
 * end.
 */
#include "UObject/UObjectIterator.h"

#include "ObjectSystemAccess.h"
#include "UObject/Class.h"

FObjectIteratorBase::FObjectIteratorBase(const UClass* InClass, EObjectFlags InExclusionFlags, bool bInIncludeDerivedClasses)
    : Class(InClass), ExclusionFlags(InExclusionFlags), bIncludeDerivedClasses(bInIncludeDerivedClasses)
{
	Advance();
}

bool FObjectIteratorBase::Accepts(UObject* Candidate) const
{
	if (!Candidate || !FObjectSystemAccess::IsLive(Candidate, true) || Candidate->HasAnyFlags(ExclusionFlags))
	{
		return false;
	}
	return bIncludeDerivedClasses ? Candidate->IsA(Class) : Candidate->GetClass() == Class;
}

void FObjectIteratorBase::Advance()
{
	Object = nullptr;
	// The length is read again at each step, so objects added beyond Index are still met.
	while (++Index < GUObjectArray.GetObjectArrayNum())
	{
		UObject* Candidate = static_cast<UObject*>(GUObjectArray.IndexToObject(Index)->Object.load(std::memory_order_acquire));
		if (Accepts(Candidate))
		{
			Object = Candidate;
			return;
		}
	}
}
