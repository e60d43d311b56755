#pragma once

#include "CoreTypes.h"

#include <atomic>

class UObjectBase;

// Flags the object system keeps beside each object rather than in it.
enum class EInternalObjectFlags : uint32
{
	None = 0,
	RootSet = 1u << 0,
	Garbage = 1u << 1,
	Unreachable = 1u << 2,
	Reachable = 1u << 3, // scratch of the garbage collector's mark phase
	BeginDestroyRouted = 1u << 4,
	FinishDestroyRouted = 1u << 5,
};
constexpr EInternalObjectFlags operator|(EInternalObjectFlags A, EInternalObjectFlags B)
{
	return EInternalObjectFlags(uint32(A) | uint32(B));
}
constexpr EInternalObjectFlags operator&(EInternalObjectFlags A, EInternalObjectFlags B)
{
	return EInternalObjectFlags(uint32(A) & uint32(B));
}

// One slot of the object array. The serial number changes whenever the slot is given to a new
// object, which is how a weak pointer tells its object from a later one in the same slot.
struct FUObjectItem
{
	std::atomic<UObjectBase*> Object{nullptr};
	std::atomic<int32> SerialNumber{0};
	std::atomic<uint32> Flags{0};

	bool HasAnyFlags(EInternalObjectFlags Test) const { return (Flags.load(std::memory_order_acquire) & uint32(Test)) != 0; }
	void SetFlags(EInternalObjectFlags Set) { Flags.fetch_or(uint32(Set), std::memory_order_acq_rel); }
	void ClearFlags(EInternalObjectFlags Clear) { Flags.fetch_and(~uint32(Clear), std::memory_order_acq_rel); }
};

// Every live object, by index. Slots live in fixed chunks that never move, so other threads
// may read a slot (weak pointers do) while the game thread adds objects.
class COREUOBJECT_API FUObjectArray
{
public:
	static constexpr int32 NumElementsPerChunk = 64 * 1024;
	static constexpr int32 MaxChunks = 1024;

	FUObjectArray();
	~FUObjectArray();
	FUObjectArray(const FUObjectArray&) = delete;
	FUObjectArray& operator=(const FUObjectArray&) = delete;

	// Gives the object a slot (reusing freed ones) and a new serial number; returns the index.
	int32 AllocateIndex(UObjectBase* Object);
	void FreeIndex(int32 Index);

	// One past the highest slot ever used; slots below it may be empty.
	int32 GetObjectArrayNum() const { return NumSlots.load(std::memory_order_acquire); }
	int32 GetObjectArrayNumMinusAvailable() const;

	FUObjectItem* IndexToObject(int32 Index) const { return IsValidIndex(Index) ? Slot(Index) : nullptr; }
	FUObjectItem* ObjectToItem(const UObjectBase* Object) const;
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < GetObjectArrayNum(); }

private:
	FUObjectItem* Slot(int32 Index) const
	{
		FUObjectItem* Chunk = Chunks[Index / NumElementsPerChunk].load(std::memory_order_acquire);
		return Chunk ? Chunk + (Index % NumElementsPerChunk) : nullptr;
	}

	std::atomic<FUObjectItem*> Chunks[MaxChunks] = {};
	std::atomic<int32> NumSlots{0};
	std::atomic<int32> NextSerialNumber{1};
	struct FFreeList;
	FFreeList* FreeList;
};

COREUOBJECT_API FUObjectArray& GetUObjectArray();
#define GUObjectArray (GetUObjectArray())
