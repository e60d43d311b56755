/*
 * Gives each object a numbered slot in a table of chunks that are created on demand and never
 * move, so a slot's address stays valid as the table grows. Freed indices are kept in a locked
 * list and reused before new slots are added. Each allocation stamps its slot with a new serial
 * number, so a holder of slot and number can tell whether the same object is still there.
 */
#include "UObject/UObjectArray.h"

#include "CoreMinimal.h"
#include "UObject/UObjectBase.h"
#include "HAL/CriticalSection.h"
#include "Misc/ScopeLock.h"

struct FUObjectArray::FFreeList
{
	FCriticalSection Lock;
	TArray<int32> Indices;
};

FUObjectArray::FUObjectArray() : FreeList(new FFreeList) {}

FUObjectArray::~FUObjectArray()
{
	// The chunks stay: objects alive at exit still point into them.
	delete FreeList;
}

int32 FUObjectArray::AllocateIndex(UObjectBase* Object)
{
	// The lock covers growth as well as the list, so two threads cannot take the same new slot or
	// create the same chunk. This is why relaxed loads are enough below.
	FScopeLock Guard(&FreeList->Lock);
	int32 Index;
	if (FreeList->Indices.Num() > 0)
	{
		Index = FreeList->Indices.Pop();
	}
	else
	{
		Index = NumSlots.load(std::memory_order_relaxed);
		// With chunks of 100 slots, for example, index 250 falls into chunk 2.
		const int32 ChunkIndex = Index / NumElementsPerChunk;
		checkf(ChunkIndex < MaxChunks, TEXT("FUObjectArray: more than %d objects"), MaxChunks * NumElementsPerChunk);
		if (!Chunks[ChunkIndex].load(std::memory_order_relaxed))
		{
			Chunks[ChunkIndex].store(new FUObjectItem[NumElementsPerChunk], std::memory_order_release);
		}
		// The count is raised after the chunk is stored, so a thread that acquires the new count
		// also finds the chunk.
		NumSlots.store(Index + 1, std::memory_order_release);
	}
	FUObjectItem* Item = Slot(Index);
	Item->Flags.store(0, std::memory_order_relaxed);
	Item->SerialNumber.store(NextSerialNumber.fetch_add(1, std::memory_order_relaxed), std::memory_order_relaxed);
	// Stored last and with release order, so a thread that acquires the object pointer also sees
	// the flags and serial number set for it.
	Item->Object.store(Object, std::memory_order_release);
	return Index;
}

void FUObjectArray::FreeIndex(int32 Index)
{
	FUObjectItem* Item = IndexToObject(Index);
	// Catches a second free of the same slot, which would put its index on the list twice and give
	// one slot to two objects.
	checkf(Item && Item->Object.load(std::memory_order_relaxed), TEXT("FUObjectArray::FreeIndex: slot %d is not in use"), Index);
	// A new serial number first: a weak pointer racing with this sees a mismatch, never a dead object.
	Item->SerialNumber.store(0, std::memory_order_release);
	Item->Object.store(nullptr, std::memory_order_release);
	Item->Flags.store(0, std::memory_order_release);
	FScopeLock Guard(&FreeList->Lock);
	// The index is listed only after the slot is cleared, since another thread may take it as soon
	// as the lock is released.
	FreeList->Indices.Add(Index);
}

int32 FUObjectArray::GetObjectArrayNumMinusAvailable() const
{
	FScopeLock Guard(&FreeList->Lock);
	// Slots created so far less those waiting for reuse: 10 slots with 3 freed give 7.
	return GetObjectArrayNum() - FreeList->Indices.Num();
}

FUObjectItem* FUObjectArray::ObjectToItem(const UObjectBase* Object) const
{
	return Object ? IndexToObject(Object->GetInternalIndex()) : nullptr;
}

FUObjectArray& GetUObjectArray()
{
	// Never destroyed: objects may be released during static destruction.
	static FUObjectArray* Array = new FUObjectArray;
	return *Array;
}
