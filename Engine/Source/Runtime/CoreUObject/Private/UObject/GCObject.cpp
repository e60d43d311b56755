/*
 * Keeps one list of the existing FGCObjects so that a collection can ask each for its references.
 * The constructors add an object and the destructor removes it, under a single lock.
 */
#include "UObject/GCObject.h"

#include "GCObjectRegistry.h"
#include "HAL/CriticalSection.h"
#include "Misc/ScopeLock.h"

namespace UE::GC
{
	struct FGCObjectRegistry
	{
		FCriticalSection Lock;
		TArray<FGCObject*> Objects;
	};

	static FGCObjectRegistry& GetRegistry()
	{
		// Never destroyed: FGCObjects may outlive static destruction order.
		static FGCObjectRegistry* Registry = new FGCObjectRegistry;
		return *Registry;
	}

	void RegisterGCObject(FGCObject* Object)
	{
		FScopeLock Guard(&GetRegistry().Lock);
		GetRegistry().Objects.Add(Object);
	}

	void UnregisterGCObject(FGCObject* Object)
	{
		FScopeLock Guard(&GetRegistry().Lock);
		GetRegistry().Objects.RemoveSingle(Object);
	}

	void CollectGCObjectReferences(FReferenceCollector& Collector)
	{
		FScopeLock Guard(&GetRegistry().Lock);
		// The copy keeps the loop valid if AddReferencedObjects registers another FGCObject on
		// this thread.
		const TArray<FGCObject*> Snapshot = GetRegistry().Objects;
		for (FGCObject* Object : Snapshot)
		{
			Object->AddReferencedObjects(Collector);
		}
	}
}

FGCObject::FGCObject()
{
	UE::GC::RegisterGCObject(this);
}

// A copy is an object in its own right and needs its own entry in the registry.
FGCObject::FGCObject(const FGCObject&)
{
	UE::GC::RegisterGCObject(this);
}

FGCObject::~FGCObject()
{
	UE::GC::UnregisterGCObject(this);
}
