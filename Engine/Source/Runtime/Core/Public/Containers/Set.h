#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Containers/SetElementId.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <initializer_list>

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
 * A hashed set of unique elements. Iteration runs in insertion order; removing an element keeps
 * the order of the others. Adding an element whose key is already there replaces it in place.
 * Element pointers stay valid until the set is next changed.
 */
template <typename InElementType, typename KeyFuncs = DefaultKeyFuncs<InElementType>,
	typename Allocator = FDefaultSetAllocator>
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

	explicit TSet(const TArray<ElementType>& Source)
	{
		Append(Source);
	}

	// Size

	int32 Num() const { return Elements.Num(); }
	bool IsEmpty() const { return Elements.IsEmpty(); }

	void Empty(int32 ExpectedNumElements = 0)
	{
		Elements.Empty(ExpectedNumElements);
		NextInBucket.Empty(ExpectedNumElements);
		Buckets.Empty();
	}

	void Reset()
	{
		Elements.Reset();
		NextInBucket.Reset();
		Buckets.Reset();
	}

	void Reserve(int32 Number)
	{
		Elements.Reserve(Number);
		NextInBucket.Reserve(Number);
		if (Number > Buckets.Num())
		{
			Rehash(BucketCountFor(Number));
		}
	}

	// Adding

	FSetElementId Add(const ElementType& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(Element, bIsAlreadyInSetPtr);
	}

	FSetElementId Add(ElementType&& Element, bool* bIsAlreadyInSetPtr = nullptr)
	{
		return Emplace(MoveTempIfPossible(Element), bIsAlreadyInSetPtr);
	}

	template <typename ArgType>
	FSetElementId Emplace(ArgType&& Arg, bool* bIsAlreadyInSetPtr = nullptr)
	{
		ElementType Element(Forward<ArgType>(Arg));
		const int32 Existing = IndexOf(KeyFuncs::GetSetKey(Element));
		if (bIsAlreadyInSetPtr)
		{
			*bIsAlreadyInSetPtr = Existing != INDEX_NONE;
		}
		if (Existing != INDEX_NONE)
		{
			Elements[Existing] = MoveTempIfPossible(Element);
			return FSetElementId::FromInteger(Existing);
		}
		return FSetElementId::FromInteger(AddNew(MoveTempIfPossible(Element)));
	}

	ElementType& FindOrAdd(const ElementType& Element)
	{
		const int32 Existing = IndexOf(KeyFuncs::GetSetKey(Element));
		return Elements[Existing != INDEX_NONE ? Existing : AddNew(ElementType(Element))];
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
		return Index != INDEX_NONE ? &Elements[Index] : nullptr;
	}

	const ElementType* Find(KeyInitType Key) const
	{
		return const_cast<TSet*>(this)->Find(Key);
	}

	FSetElementId FindId(KeyInitType Key) const
	{
		return FSetElementId::FromInteger(IndexOf(Key));
	}

	bool IsValidId(FSetElementId Id) const { return Elements.IsValidIndex(Id.AsInteger()); }
	ElementType& operator[](FSetElementId Id) { return Elements[Id.AsInteger()]; }
	const ElementType& operator[](FSetElementId Id) const { return Elements[Id.AsInteger()]; }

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
		RemoveAtIndex(Id.AsInteger());
	}

	// Set algebra

	TSet Union(const TSet& Other) const
	{
		TSet Result(*this);
		Result.Append(Other);
		return Result;
	}

	TSet Intersect(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : Elements)
		{
			if (Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

	TSet Difference(const TSet& Other) const
	{
		TSet Result;
		for (const ElementType& Element : Elements)
		{
			if (!Other.Contains(KeyFuncs::GetSetKey(Element)))
			{
				Result.Add(Element);
			}
		}
		return Result;
	}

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

	TArray<ElementType> Array() const { return Elements; }

	/** Reorders the elements; the hash is rebuilt, so later iteration follows the new order. */
	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		Elements.StableSort(Predicate);
		Rehash(Buckets.Num());
	}

	// Iteration

	template <bool bConst>
	class TBaseIterator
	{
	public:
		using SetType = std::conditional_t<bConst, const TSet, TSet>;
		using ItElementType = std::conditional_t<bConst, const ElementType, ElementType>;

		explicit TBaseIterator(SetType& InSet)
			: Set(InSet)
		{
		}

		TBaseIterator& operator++()
		{
			++Index;
			return *this;
		}

		explicit operator bool() const { return Set.Elements.IsValidIndex(Index); }
		ItElementType& operator*() const { return Set.Elements[Index]; }
		ItElementType* operator->() const { return &Set.Elements[Index]; }
		FSetElementId GetId() const { return FSetElementId::FromInteger(Index); }

		/** Removes the current element; the next ++ moves to the element that followed it. */
		void RemoveCurrent()
			requires(!bConst)
		{
			Set.RemoveAtIndex(Index);
			--Index;
		}

	private:
		SetType& Set;
		int32 Index = 0;
	};

	using TIterator = TBaseIterator<false>;
	using TConstIterator = TBaseIterator<true>;

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	ElementType* begin() { return Elements.begin(); }
	ElementType* end() { return Elements.end(); }
	const ElementType* begin() const { return Elements.begin(); }
	const ElementType* end() const { return Elements.end(); }

private:
	static int32 BucketCountFor(int32 NumElements)
	{
		int32 Count = 8;
		while (Count < NumElements)
		{
			Count *= 2;
		}
		return Count;
	}

	int32 BucketOf(KeyInitType Key) const
	{
		return static_cast<int32>(KeyFuncs::GetKeyHash(Key) & static_cast<uint32>(Buckets.Num() - 1));
	}

	int32 IndexOf(KeyInitType Key) const
	{
		if (Buckets.IsEmpty())
		{
			return INDEX_NONE;
		}
		for (int32 Index = Buckets[BucketOf(Key)]; Index != INDEX_NONE; Index = NextInBucket[Index])
		{
			if (KeyFuncs::Matches(KeyFuncs::GetSetKey(Elements[Index]), Key))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	int32 AddNew(ElementType&& Element)
	{
		const int32 Index = Elements.Add(MoveTempIfPossible(Element));
		NextInBucket.Add(INDEX_NONE);
		if (Elements.Num() > Buckets.Num())
		{
			Rehash(BucketCountFor(Elements.Num()));
		}
		else
		{
			Link(Index);
		}
		return Index;
	}

	void Link(int32 Index)
	{
		int32& Head = Buckets[BucketOf(KeyFuncs::GetSetKey(Elements[Index]))];
		NextInBucket[Index] = Head;
		Head = Index;
	}

	void RemoveAtIndex(int32 Index)
	{
		Elements.RemoveAt(Index, 1, EAllowShrinking::No);
		NextInBucket.RemoveAt(Index, 1, EAllowShrinking::No);
		// Indices behind the hole moved down by one; the chains are rebuilt rather than patched.
		Rehash(Buckets.Num());
	}

	void Rehash(int32 NumBuckets)
	{
		Buckets.Init(INDEX_NONE, NumBuckets);
		for (int32 Index = 0; Index < Elements.Num(); ++Index)
		{
			Link(Index);
		}
	}

	TArray<ElementType> Elements;
	TArray<int32> NextInBucket;
	TArray<int32> Buckets;
};
