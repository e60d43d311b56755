/*
 * Runs mark-and-sweep garbage collection over the global object array. CollectGarbage marks the
 * roots, follows references until the work list is empty and flags what was not reached as
 * Unreachable. Those objects begin destruction and join a pending list, from which they are
 * finished and freed once they report ready, possibly in a later collection. The pending list, the
 * wait callback and the in-progress flag are shared by the whole file.
 */
#include "UObject/GarbageCollection.h"

#include "Async/TaskGraphInterfaces.h"
#include "CoreUObjectLog.h"
#include "GCObjectRegistry.h"
#include "ObjectSystemAccess.h"
#include "UObject/Class.h"
#include "UObject/ReferenceCollector.h"
#include "UObject/UObjectArray.h"
#include "UObject/UnrealType.h"

namespace
{
	bool GIsGarbageCollecting = false;
	int32 GNumDestroyedLast = 0;

	// Objects that have begun destroying and wait to be ready for FinishDestroy.
	TArray<UObject*>& PendingFinishDestroy()
	{
		static TArray<UObject*> Pending;
		return Pending;
	}

	// Garbage, or inside garbage: an object does not outlive the object it lives in.
	bool IsInGarbage(const UObject* Object)
	{
		for (const UObject* Current = Object; Current; Current = Current->GetOuter())
		{
			if (FObjectSystemAccess::HasInternalFlags(Current, EInternalObjectFlags::Garbage))
			{
				return true;
			}
		}
		return false;
	}

	// Marks what it is shown and queues it for a visit; clears references to garbage.
	class FReachabilityCollector : public FReferenceCollector
	{
	public:
		void HandleObjectReference(UObject*& Object, const UObject*, const FProperty*) override
		{
			if (!Object)
			{
				return;
			}
			FUObjectItem* Item = GUObjectArray.ObjectToItem(Object);
			// The slot must still hold this very object; a pointer that fails the test is neither
			// marked nor cleared.
			if (!Item || Item->Object.load(std::memory_order_relaxed) != Object)
			{
				return;
			}
			// Clearing happens in the holder's own variable, so the holder sees null afterwards.
			// The first two tests cover objects condemned by an earlier collection that have not
			// been freed yet.
			if (Item->HasAnyFlags(EInternalObjectFlags::Unreachable) || Object->HasAnyFlags(RF_BeginDestroyed) || IsInGarbage(Object))
			{
				Object = nullptr;
				return;
			}
			Mark(Object, Item);
		}

		void Mark(UObject* Object, FUObjectItem* Item)
		{
			// The Reachable flag lets an object enter the work list only once per collection,
			// which is what ends the walk when references form a cycle.
			if (!Item->HasAnyFlags(EInternalObjectFlags::Reachable))
			{
				Item->SetFlags(EInternalObjectFlags::Reachable);
				WorkList.Add(Object);
			}
		}

		void MarkUnlessGone(UObject* Object)
		{
			// A copy is passed because the handler may null its argument; the object's own outer
			// and class pointers must stay as they are.
			UObject* Copy = Object;
			HandleObjectReference(Copy, nullptr, nullptr);
		}

		TArray<UObject*> WorkList;
	};

	bool IsRoot(const UObject* Object, const FUObjectItem* Item, EObjectFlags KeepFlags)
	{
		// Garbage overrides every reason to keep an object: even one in the root set is not a root
		// once it, or an outer of it, is garbage.
		if (Object->HasAnyFlags(RF_BeginDestroyed) || IsInGarbage(Object))
		{
			return false;
		}
		return Item->HasAnyFlags(EInternalObjectFlags::RootSet) || Object->HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject) ||
		       (KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags));
	}

	void MarkRoots(FReachabilityCollector& Collector, EObjectFlags KeepFlags)
	{
		for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
		{
			FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
			UObject* Object = static_cast<UObject*>(Item->Object.load(std::memory_order_relaxed));
			if (!Object)
			{
				continue;
			}
			// Clearing and marking can share a pass because Mark touches only the item at this
			// index; references are followed after the loop.
			Item->ClearFlags(EInternalObjectFlags::Reachable);
			if (IsRoot(Object, Item, KeepFlags))
			{
				Collector.Mark(Object, Item);
			}
		}
		// This has to come after the loop, which would otherwise wipe the marks set here.
		UE::GC::CollectGCObjectReferences(Collector);
	}

	UClass::ClassAddReferencedObjectsType FindAddReferencedObjects(const UClass* Class)
	{
		// The nearest class with a callback supplies it; callbacks further up the hierarchy are
		// not called from here.
		for (; Class; Class = Class->GetSuperClass())
		{
			if (Class->ClassAddReferencedObjects)
			{
				return Class->ClassAddReferencedObjects;
			}
		}
		return nullptr;
	}

	void VisitReferences(UObject* Object, FReachabilityCollector& Collector)
	{
		// A live inner keeps its outer, and every object its class.
		Collector.MarkUnlessGone(Object->GetOuter());
		UClass* Class = Object->GetClass();
		Collector.MarkUnlessGone(Class);
		for (TFieldIterator<FProperty> It(Class); It; ++It)
		{
			if (It->ContainsObjectReference())
			{
				It->CollectObjectReferences(It->ContainerPtrToValuePtr<void>(Object), Collector, Object);
			}
		}
		if (UClass::ClassAddReferencedObjectsType AddReferencedObjects = FindAddReferencedObjects(Class))
		{
			AddReferencedObjects(Object, Collector);
		}
	}

	TArray<UObject*> MarkAndFindUnreachable(EObjectFlags KeepFlags)
	{
		FReachabilityCollector Collector;
		MarkRoots(Collector, KeepFlags);
		while (Collector.WorkList.Num() > 0)
		{
			// An explicit work list replaces recursion, so a long chain of references does not
			// deepen the call stack.
			VisitReferences(Collector.WorkList.Pop(), Collector);
		}
		TArray<UObject*> Unreachable;
		for (int32 Index = 0; Index < GUObjectArray.GetObjectArrayNum(); ++Index)
		{
			FUObjectItem* Item = GUObjectArray.IndexToObject(Index);
			UObject* Object = static_cast<UObject*>(Item->Object.load(std::memory_order_relaxed));
			// Objects that have already begun destroying are left out, since queuing one a second
			// time would free it twice.
			if (Object && !Item->HasAnyFlags(EInternalObjectFlags::Reachable) && !Object->HasAnyFlags(RF_BeginDestroyed))
			{
				FObjectSystemAccess::SetInternalFlags(Object, EInternalObjectFlags::Unreachable);
				Unreachable.Add(Object);
			}
			Item->ClearFlags(EInternalObjectFlags::Reachable);
		}
		return Unreachable;
	}

	void DestroyObject(UObject* Object, int32 Alignment)
	{
		Object->~UObject();
		FreeObjectMemory(Object, Alignment);
	}

	// Finishes and frees every pending object that is ready; returns how many are left.
	int32 FinishReadyObjects(int32& InOutDestroyed)
	{
		TArray<UObject*>& Pending = PendingFinishDestroy();
		TArray<UObject*> Ready;
		// Counting down means RemoveAt shifts only entries that have already been tested.
		for (int32 Index = Pending.Num() - 1; Index >= 0; --Index)
		{
			if (Pending[Index]->IsReadyForFinishDestroy())
			{
				Ready.Add(Pending[Index]);
				Pending.RemoveAt(Index);
			}
		}
		// The whole batch is finished before any of it is freed, so a FinishDestroy can still
		// reach another object of the same batch.
		for (UObject* Object : Ready)
		{
			Object->ConditionalFinishDestroy();
		}
		// Alignments first: a class may go in the same collection as its objects.
		TArray<int32> Alignments;
		for (UObject* Object : Ready)
		{
			Alignments.Add(Object->GetClass()->GetMinAlignment());
		}
		for (int32 Index = 0; Index < Ready.Num(); ++Index)
		{
			DestroyObject(Ready[Index], Alignments[Index]);
		}
		InOutDestroyed += Ready.Num();
		return Pending.Num();
	}

	TFunction<void()>& PendingFinishDestroyWait()
	{
		static TFunction<void()> Wait;
		return Wait;
	}

	void PurgePending(bool bPerformFullPurge, int32& InOutDestroyed)
	{
		int32 NumLeft = FinishReadyObjects(InOutDestroyed);
		if (NumLeft == 0 || !bPerformFullPurge)
		{
			return;
		}
		// Without a callback the loop below does not run and the rest stays pending. With 5
		// objects left, a wait that leaves 3 is followed by another; if that also leaves 3, the
		// loop stops.
		TFunction<void()>& Wait = PendingFinishDestroyWait();
		// Each wait ends once the work the objects named has run; one that readies nothing would
		// be followed by the same wait for ever.
		for (int32 NumBefore = -1; NumLeft > 0 && NumLeft != NumBefore && Wait;)
		{
			Wait();
			NumBefore = NumLeft;
			NumLeft = FinishReadyObjects(InOutDestroyed);
		}
		if (NumLeft > 0)
		{
			UE_LOG(LogGarbage, Warning, TEXT("CollectGarbage: %d objects are not ready for FinishDestroy; left for the next collection"),
			       NumLeft);
		}
	}
}

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	checkf(IsInGameThread(), TEXT("CollectGarbage: only the game thread collects garbage"));
	checkf(!GIsGarbageCollecting, TEXT("CollectGarbage: called again from inside a collection"));
	// Stays set through the destruction calls below, so one that calls CollectGarbage trips the
	// check above.
	GIsGarbageCollecting = true;
	int32 Destroyed = 0;
	// Objects left over from earlier collections that have become ready are freed before marking
	// starts.
	FinishReadyObjects(Destroyed);

	const TArray<UObject*> Unreachable = MarkAndFindUnreachable(KeepFlags);
	for (UObject* Object : Unreachable)
	{
		Object->ConditionalBeginDestroy();
	}
	// Appended only after every object has begun destroying, because the purge asks pending
	// objects whether they are ready to finish.
	PendingFinishDestroy().Append(Unreachable);
	PurgePending(bPerformFullPurge, Destroyed);

	GNumDestroyedLast = Destroyed;
	GIsGarbageCollecting = false;
	UE_LOG(LogGarbage, Log, TEXT("CollectGarbage: %d objects destroyed"), Destroyed);
}

// Replaces the previous callback; with an empty one, a full purge makes a single pass.
void SetPendingFinishDestroyWait(TFunction<void()> Wait)
{
	PendingFinishDestroyWait() = MoveTemp(Wait);
}

bool IsGarbageCollecting()
{
	return GIsGarbageCollecting;
}

int32 GetNumObjectsDestroyedByLastCollection()
{
	return GNumDestroyedLast;
}
