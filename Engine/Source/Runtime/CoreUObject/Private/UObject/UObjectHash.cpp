/*
 * Finds objects by class or by outer. Class queries walk the whole object array through an
 * iterator, so their cost grows with the number of objects, while outer queries read buckets of
 * the hash tables. The ForEach functions collect the full result before the first call to
 * Operation, so objects it creates are not visited and do not disturb the walk.
 */
#include "UObject/UObjectHash.h"

#include "UObjectHashTables.h"
#include "UObject/Class.h"
#include "UObject/UObjectIterator.h"

void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses,
                          EObjectFlags ExclusionFlags)
{
	TArray<UObject*> Objects;
	GetObjectsOfClass(ClassToLookFor, Objects, bIncludeDerivedClasses, ExclusionFlags);
	for (UObject* Object : Objects)
	{
		Operation(Object);
	}
}

namespace
{
	class FClassObjectIterator : public FObjectIteratorBase
	{
	public:
		FClassObjectIterator(const UClass* Class, EObjectFlags ExclusionFlags, bool bIncludeDerivedClasses)
		    : FObjectIteratorBase(Class, ExclusionFlags, bIncludeDerivedClasses)
		{
		}
		using FObjectIteratorBase::Advance;
		using FObjectIteratorBase::Current;
	};
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses, EObjectFlags ExclusionFlags)
{
	// The iterator's constructor has already moved to the first match, so Current is tested before
	// any Advance.
	for (FClassObjectIterator It(ClassToLookFor, ExclusionFlags, bIncludeDerivedClasses); It.Current(); It.Advance())
	{
		Results.Add(It.Current());
	}
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags)
{
	TArray<UObjectBase*> Inners;
	// Copies the bucket, so the recursion below does not iterate over a live table.
	FUObjectHashTables::Get().GetInners(Outer, Inners);
	for (UObjectBase* Inner : Inners)
	{
		UObject* Object = static_cast<UObject*>(Inner);
		if (Object->HasAnyFlags(ExclusionFlags))
		{
			// Also leaves out everything nested inside the excluded object, even inners that carry
			// none of the flags.
			continue;
		}
		Results.Add(Object);
		if (bIncludeNestedObjects)
		{
			GetObjectsWithOuter(Object, Results, true, ExclusionFlags);
		}
	}
}

void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects,
                            EObjectFlags ExclusionFlags)
{
	TArray<UObject*> Objects;
	GetObjectsWithOuter(Outer, Objects, bIncludeNestedObjects, ExclusionFlags);
	for (UObject* Object : Objects)
	{
		Operation(Object);
	}
}
