/*
 * Keeps elements in Slots in the order they were added and finds them through chained hash
 * buckets: Buckets holds the first slot index of each chain, and NextInBucket, parallel to Slots,
 * the one after. An add looks the key up with IndexOf, then overwrites that slot or goes to
 * AddNew, which may compact, append and rehash. A removal unlinks the slot before clearing it.
 * KeyFuncs supplies the key, equality and hash, and keys that match must hash alike. Whatever
 * moves elements between slots must rebuild the chains with Rehash.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Containers/ContainerHelpers.h"
#include "Containers/SetElementId.h"
#include "Misc/Optional.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>
#include <type_traits>

/** How a set finds the key of an element, compares keys and hashes them. */
template <typename ElementType, bool bInAllowDuplicateKeys = false>
struct DefaultKeyFuncs
{
	using KeyInitType = const ElementType&;
	using ElementInitType = const ElementType&;

	static constexpr bool bAllowDuplicateKeys = bInAllowDuplicateKeys;

	static KeyInitType GetSetKey(ElementInitType Element) { return Element; }
	static bool Matches(KeyInitType A, KeyInitType B) { return A == B; }
	static uint32 GetKeyHash(KeyInitType Key) { return GetTypeHash(Key); }
};

/**
 * A hashed set of unique elements. Iteration runs in insertion order. Adding an element whose key
 * is already there replaces it in place. Removing leaves a hole that iteration skips, so removal is
 * cheap and does not disturb other elements or running iterators; holes are squeezed out when an
 * add would otherwise grow the storage. Element pointers stay valid until the next add.
 */
template <typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>, typename Allocator = FDefaultSetAllocator>
class TSet
{
public:
	using ElementType = InElementType;
	using KeyInitType = typename KeyFuncs::KeyInitType;

	TSet() = default;

	TSet(std::initializer_list<ElementType> InitList)
	{
		Reserve(static_cast<int32>(InitList.size()));
		for (const ElementType& Element : InitList)
		{
			Add(Element);
		}
	}

	explicit TSet(const TArray<ElementType>& Source) { Append(Source); }

	// Size

	int32 Num() const { return NumElements; }
	bool IsEmpty() const { return NumElements == 0; }

	void Empty(int32 ExpectedNumElements = 0)
	{
		Slots.Empty(ExpectedNumElements);
		NextInBucket.Empty(ExpectedNumElements);
		Buckets.Empty();
		NumElements = 0;
	}

	void Reset()
	{
		Slots.Reset();
		NextInBucket.Reset();
		Buckets.Reset();
		NumElements = 0;
	}

	// Buckets are sized along with the slots, so filling the set to Number does not rehash step by
	// step: on an empty set Reserve(20) makes 32 buckets. A Number within the present bucket count
	// leaves the buckets alone.
	void Reserve(int32 Number)
	{
		Slots.Reserve(Number);
		NextInBucket.Reserve(Number);
		if (Number > Buckets.Num())
		{
			Rehash(BucketCountFor(Number));
		}
	}

	// Adding

	FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr) { return Emplace(Element, bIsAlreadyInSetPtr); }

	FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(MoveTempIfPossible(Element), bIsAlreadyInSetPtr);
	}

	template <typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		// Built first because the lookup needs its key, and because Arg may refer to part of an
		// element here, which AddNew can move.
		ElementType Element(Forward<ArgType>(Arg));
		const int32 Existing = IndexOf(KeyFuncs::GetSetKey(Element));
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		if (Existing != INDEX_NONE)
		{
			// The slot keeps its index and its chain, which holds because the new key matches the
			// old one and so hashes to the same bucket.
			Slots[Existing].GetValue() = MoveTempIfPossible(Element);
			return FSetElementId::FromInteger(Existing);
		}
		return FSetElementId::FromInteger(AddNew(MoveTempIfPossible(Element)));
	}

	// Unlike Add, this leaves an element that is already there untouched.
	ElementType& FindOrAdd(const ElementType& Element)
	{
		int32 Index = IndexOf(KeyFuncs::GetSetKey(Element));
		if (Index == INDEX_NONE)
		{
			Index = AddNew(ElementType(Element));
		}
		return Slots[Index].GetValue();
	}

	void Append(const TArray<ElementType>& Source)
	{
		Reserve(Num() + Source.Num());
		for (const ElementType& Element : Source)
		{
			Add(Element);
		}
	}

	void Append(const TSet& Source)
	{
		Reserve(Num() + Source.Num());
		for (const ElementType& Element : Source)
		{
			Add(Element);
		}
	}

	// Finding

	bool Contains(KeyInitType Key) const { return IndexOf(Key) != INDEX_NONE; }

	ElementType* Find(KeyInitType Key)
	{
		const int32 Index = IndexOf(Key);
		return Index != INDEX_NONE ? &Slots[Index].GetValue() : nullptr;
	}

	const ElementType* Find(KeyInitType Key) const { return const_cast<TSet*>(this)->Find(Key); }

	FSetElementId FindId(KeyInitType Key) const { return FSetElementId::FromInteger(IndexOf(Key)); }

	// An id is a slot index, so one that is out of range or names a hole is refused. After a
	// compaction an old id may pass and name a different element, so ids must not be kept across
	// an add or a sort.
	bool IsValidId(FSetElementId Id) const { return Slots.IsValidIndex(Id.AsInteger()) && Slots[Id.AsInteger()].IsSet(); }

	// The element may be changed through the reference, but not its key: the slot would stay in
	// the chain of the old hash, where lookups and Unlink no longer search.
	ElementType& operator[](FSetElementId Id)
	{
		CheckId(Id);
		return Slots[Id.AsInteger()].GetValue();
	}

	const ElementType& operator[](FSetElementId Id) const
	{
		CheckId(Id);
		return Slots[Id.AsInteger()].GetValue();
	}

	// Removing

	/** Removes the element with this key; returns how many went (0 or 1). */
	int32 Remove(KeyInitType Key)
	{
		const int32 Index = IndexOf(Key);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtIndex(Index);
		return 1;
	}

	void Remove(FSetElementId Id)
	{
		CheckId(Id);
		RemoveAtIndex(Id.AsInteger());
	}

	// Set algebra

	TSet Union(const TSet& Other) const
	{
		TSet Result(*this);
		// For a key in both sets the element of Other replaces the copied one, yet keeps its place
		// in the order.
		Result.Append(Other);
		return Result;
	}

	TSet Intersect(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				// Where keys match, the element kept is the one from this set, not from Other.
				Result.Add(Element);
			}
		}
		return Result;
	}

	TSet Difference(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : *this)
		{
			if (!Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	// Compares keys only; an empty Other is included in any set.
	bool Includes(const TSet& Other) const
	{
		for (const ElementType& Element : Other)
		{
			if (!Contains(KeyFuncs::GetSetKey(Element)))
			{
				return false;
			}
		}
		return true;
	}

	TArray<ElementType> Array() const
	{
		TArray<ElementType> Result;
		Result.Reserve(NumElements);
		for (const ElementType& Element : *this)
		{
			Result.Add(Element);
		}
		return Result;
	}

	/** Reorders the elements (stably); later iteration follows the new order. */
	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		// The predicate reads the value of every slot it is given, so the holes must go first.
		Compact();
		Slots.StableSort([&Predicate](const TOptional<ElementType>& A, const TOptional<ElementType>& B)
		                 { return Predicate(A.GetValue(), B.GetValue()); });
		// Sorting moved elements to other indices, and the chains still name the old ones.
		Rehash(Buckets.Num());
	}

	// Iteration

	template <bool bConst>
	class TBaseIterator
	{
	public:
		using SetType = std::conditional_t<bConst, const TSet, TSet>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;

		explicit TBaseIterator(SetType& InSet, int32 StartIndex = 0) : Set(&InSet), Index(StartIndex) { SkipHoles(); }

		TBaseIterator& operator++()
		{
			++Index;
			SkipHoles();
			return *this;
		}

		explicit operator bool() const { return Index < Set->Slots.Num(); }
		ItElementType& operator*() const { return Set->Slots[Index].GetValue(); }
		ItElementType* operator->() const { return &**this; }
		FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }
		bool operator!=(const TBaseIterator& Other) const { return Index != Other.Index || Set != Other.Set; }
		bool operator==(const TBaseIterator& Other) const { return !(*this != Other); }

		/** Removes the current element; the iterator stays usable and ++ moves to the next one. */
		void RemoveCurrent() requires(!bConst) { Set->RemoveAtIndex(Index); }

	private:
		// Keeps Index either on a live element or at Slots.Num(); the constructor and ++ both rely
		// on it, so that dereferencing never meets a hole.
		void SkipHoles()
		{
			while (Index < Set->Slots.Num() && !Set->Slots[Index].IsSet())
			{
				++Index;
			}
		}

		SetType* Set;
		int32 Index;
	};

	using TIterator = TBaseIterator<false>;
	using TConstIterator = TBaseIterator<true>;

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	TIterator begin() { return TIterator(*this); }
	TIterator end() { return TIterator(*this, Slots.Num()); }
	TConstIterator begin() const { return TConstIterator(*this); }
	TConstIterator end() const { return TConstIterator(*this, Slots.Num()); }

private:
	// Gives a power of two, at least 8, because BucketOf masks the hash instead of dividing: 9
	// slots get 16 buckets.
	static int32 BucketCountFor(int32 NumSlots)
	{
		int32 Count = 8;
		while (Count < NumSlots)
		{
			Count *= 2;
		}
		return Count;
	}

	void CheckId(FSetElementId Id) const
	{
		if (!IsValidId(Id)) [[unlikely]]
		{
			CoreContainerFatal("TSet: the element id does not name an element of this set");
		}
	}

	// With 8 buckets the mask is 7, so a hash of 13 falls in bucket 5. There must be at least one
	// bucket, which is why IndexOf tests for none first.
	int32 BucketOf(KeyInitType Key) const { return static_cast<int32>(KeyFuncs::GetKeyHash(Key) & static_cast<uint32>(Buckets.Num() - 1)); }

	int32 IndexOf(KeyInitType Key) const
	{
		if (Buckets.IsEmpty())
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[BucketOf(Key)]; Index != INDEX_NONE; Index = NextInBucket[Index])
		{
			if (KeyFuncs::Matches(KeyFuncs::GetSetKey(Slots[Index].GetValue()), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	int32 AddNew(ElementType&& Element)
	{
		// Compacts only when at least half of the full storage is holes: with 8 slots, 4 live
		// elements compact and 5 let it grow. This keeps a nearly full set from compacting again
		// and again for little room.
		if (Slots.Num() == Slots.Max() && NumElements < Slots.Num() / 2 + 1)
		{
			// Growing would keep the holes; squeezing them out makes the room instead.
			Compact();
		}
		const int32 Index = Slots.Emplace(MoveTempIfPossible(Element));
		// Keeps NextInBucket as long as Slots, which Link and Rehash depend on.
		NextInBucket.Add(INDEX_NONE);
		++NumElements;
		if (Slots.Num() > Buckets.Num())
		{
			// Rehash links every live slot, the new one included, so Link runs only in the other
			// branch. The first add makes 8 buckets and the ninth slot 16, keeping at least one
			// bucket per slot.
			Rehash(BucketCountFor(Slots.Num()));
		}
		else
		{
			Link(Index);
		}
		return Index;
	}

	// Puts the slot at the head of its chain. It must not be linked already, or the chain would
	// loop.
	void Link(int32 Index)
	{
		int32& Head = Buckets[BucketOf(KeyFuncs::GetSetKey(Slots[Index].GetValue()))];
		NextInBucket[Index] = Head;
		Head = Index;
	}

	// Walks by the address of each link, so the head and the middle of a chain are handled alike:
	// in 5, 3, 1, unlinking 3 makes the entry of 5 point to 1. The slot must be linked and still
	// hold its element.
	void Unlink(int32 Index)
	{
		int32* Link = &Buckets[BucketOf(KeyFuncs::GetSetKey(Slots[Index].GetValue()))];
		while (*Link != Index)
		{
			Link = &NextInBucket[*Link];
		}
		*Link = NextInBucket[Index];
	}

	void RemoveAtIndex(int32 Index)
	{
		// Must come before the reset, since finding the chain needs the key.
		Unlink(Index);
		Slots[Index].Reset();
		--NumElements;
		if (NumElements == 0)
		{
			// Nothing left to keep in order: start over without holes.
			Slots.Reset();
			NextInBucket.Reset();
			Rehash(Buckets.Num());
		}
	}

	/** Drops the holes, keeping the order of the elements; invalidates element ids and pointers. */
	void Compact()
	{
		if (NumElements == Slots.Num())
		{
			return;
		}
		// Later elements move down, so slots A, hole, C become A, C and C goes from index 2 to 1;
		// the chains are then rebuilt from scratch.
		Slots.RemoveAll([](const TOptional<ElementType>& Slot) { return !Slot.IsSet(); });
		NextInBucket.SetNum(Slots.Num());
		Rehash(Buckets.Num());
	}

	// NumBuckets must be a power of two, or 0 when there are no slots. Old links need no clearing,
	// as Link overwrites the entry of each live slot.
	void Rehash(int32 NumBuckets)
	{
		Buckets.Init(INDEX_NONE, NumBuckets);
		for (int32 Index = 0; Index < Slots.Num(); ++Index)
		{
			if (Slots[Index].IsSet())
			{
				Link(Index);
			}
		}
	}

	// An unset optional is a hole left by a removal.
	TArray<TOptional<ElementType>> Slots;
	// INDEX_NONE ends a chain. The entry of a hole is left over and no chain leads to it.
	TArray<int32> NextInBucket;
	TArray<int32> Buckets;
	// Counts live elements only, while Slots.Num() includes the holes; the two being equal means
	// there is nothing to compact.
	int32 NumElements = 0;
};
