#pragma once

#include "CoreTypes.h"
#include "Containers/CheckedPointerIterator.h"
#include "Containers/ContainerAllocationPolicies.h"
#include "Containers/ContainerHelpers.h"
#include "Containers/IndexedContainerIterator.h"
#include "Templates/CoreChecks.h"
#include "Templates/Less.h"
#include "Templates/UnrealTemplate.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <new>
#include <type_traits>

template <typename ElementType>
class TArrayView;

/** Whether a container may give memory back when it gets smaller. */
enum class EAllowShrinking : uint8
{
	No,
	Yes
};

/**
 * A dynamic array that owns its elements in one contiguous block.
 *
 * Every index is checked: reading or writing outside [0, Num()) is a fatal error, never silent
 * memory corruption. Element pointers and references stay valid until the array grows, shrinks or
 * is changed in front of them. (A template's whole interface lives in its header, hence the length.)
 */
template <typename InElementType, typename InAllocator = FDefaultAllocator>
class TArray
{
public:
	using ElementType = InElementType;
	using AllocatorType = InAllocator;
	using SizeType = int32;

	TArray() = default;

	TArray(std::initializer_list<ElementType> InitList) { AppendCopies(InitList.begin(), static_cast<int32>(InitList.size())); }

	TArray(const ElementType* Source, int32 Count)
	{
		CoreArrayCheckCount(Count);
		AppendCopies(Source, Count);
	}

	TArray(const TArray& Other) requires std::is_copy_constructible_v<ElementType> { AppendCopies(Other.Data, Other.ArrayNum); }

	template <typename OtherElementType>
	explicit TArray(const TArrayView<OtherElementType>& View)
	{
		AppendCopies(View.GetData(), View.Num());
	}

	template <typename OtherAllocator>
	requires(!std::is_same_v<OtherAllocator, InAllocator> &&
	         std::is_copy_constructible_v<ElementType>) explicit TArray(const TArray<ElementType, OtherAllocator>& Other)
	{
		AppendCopies(Other.GetData(), Other.Num());
	}

	TArray(TArray&& Other) noexcept
	    : Data(Exchange(Other.Data, nullptr)), ArrayNum(Exchange(Other.ArrayNum, 0)), ArrayMax(Exchange(Other.ArrayMax, 0))
	{
	}

	~TArray()
	{
		DestroyRange(0, ArrayNum);
		Release(Data, ArrayMax);
	}

	TArray& operator=(const TArray& Other) requires std::is_copy_constructible_v<ElementType>
	{
		if (this != &Other)
		{
			Reset(Other.ArrayNum);
			AppendCopies(Other.Data, Other.ArrayNum);
		}
		return *this;
	}

	TArray& operator=(TArray&& Other) noexcept
	{
		if (this != &Other)
		{
			DestroyRange(0, ArrayNum);
			Release(Data, ArrayMax);
			Data = Exchange(Other.Data, nullptr);
			ArrayNum = Exchange(Other.ArrayNum, 0);
			ArrayMax = Exchange(Other.ArrayMax, 0);
		}
		return *this;
	}

	TArray& operator=(std::initializer_list<ElementType> InitList)
	{
		Reset(static_cast<int32>(InitList.size()));
		AppendCopies(InitList.begin(), static_cast<int32>(InitList.size()));
		return *this;
	}

	// Size and access

	FORCEINLINE int32 Num() const { return ArrayNum; }
	FORCEINLINE int32 Max() const { return ArrayMax; }
	FORCEINLINE bool IsEmpty() const { return ArrayNum == 0; }
	FORCEINLINE int32 GetSlack() const { return ArrayMax - ArrayNum; }
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }
	FORCEINLINE ElementType* GetData() { return Data; }
	FORCEINLINE const ElementType* GetData() const { return Data; }
	FORCEINLINE static constexpr uint32 GetTypeSize() { return sizeof(ElementType); }
	FORCEINLINE SIZE_T GetAllocatedSize() const { return static_cast<SIZE_T>(ArrayMax) * sizeof(ElementType); }

	FORCEINLINE ElementType& operator[](int32 Index)
	{
		RangeCheck(Index);
		return Data[Index];
	}

	FORCEINLINE const ElementType& operator[](int32 Index) const
	{
		RangeCheck(Index);
		return Data[Index];
	}

	FORCEINLINE void RangeCheck(int32 Index) const
	{
		if (!IsValidIndex(Index)) [[unlikely]]
		{
			CoreArrayIndexOutOfBounds(Index, ArrayNum);
		}
	}

	ElementType& Last(int32 IndexFromTheEnd = 0) { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
	const ElementType& Last(int32 IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }
	ElementType& Top() { return Last(); }
	const ElementType& Top() const { return Last(); }

	// Adding

	int32 Add(const ElementType& Item) { return Emplace(Item); }
	int32 Add(ElementType&& Item) { return Emplace(MoveTempIfPossible(Item)); }
	ElementType& Add_GetRef(const ElementType& Item) { return EmplaceGetRef(Item); }
	ElementType& Add_GetRef(ElementType&& Item) { return EmplaceGetRef(MoveTempIfPossible(Item)); }
	void Push(const ElementType& Item) { Emplace(Item); }
	void Push(ElementType&& Item) { Emplace(MoveTempIfPossible(Item)); }

	/** Adds the item unless an equal one is there; returns the index of the item either way. */
	int32 AddUnique(const ElementType& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Emplace(Item);
	}

	int32 AddUnique(ElementType&& Item)
	{
		const int32 Existing = Find(Item);
		return Existing != INDEX_NONE ? Existing : Emplace(MoveTempIfPossible(Item));
	}

	template <typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		if (ArrayNum == ArrayMax)
		{
			// The arguments may refer into this array: build the element before the old block goes.
			ElementType* NewData = Allocate(GrowCapacity(ArrayNum + 1));
			new (NewData + ArrayNum) ElementType(Forward<ArgTypes>(Args)...);
			MoveToNewBlock(NewData, GrowCapacity(ArrayNum + 1));
		}
		else
		{
			new (Data + ArrayNum) ElementType(Forward<ArgTypes>(Args)...);
		}
		return ArrayNum++;
	}

	template <typename... ArgTypes>
	ElementType& EmplaceGetRef(ArgTypes&&... Args)
	{
		// Not Data[Emplace(...)]: Data would be read before Emplace moves the block.
		const int32 Index = Emplace(Forward<ArgTypes>(Args)...);
		return Data[Index];
	}

	template <typename... ArgTypes>
	void EmplaceAt(int32 Index, ArgTypes&&... Args)
	{
		ElementType Item(Forward<ArgTypes>(Args)...);
		InsertCheck(Index);
		OpenGap(Index, 1);
		new (Data + Index) ElementType(MoveTempIfPossible(Item));
	}

	/** Adds Count value-initialised elements; returns the index of the first. */
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 First = AddUninitialized(Count);
		for (int32 Index = First; Index < ArrayNum; ++Index)
		{
			new (Data + Index) ElementType();
		}
		return First;
	}

	ElementType& AddDefaulted_GetRef()
	{
		const int32 Index = AddDefaulted();
		return Data[Index];
	}

	/** Adds Count elements whose bytes are all zero; returns the index of the first. */
	int32 AddZeroed(int32 Count = 1)
	{
		const int32 First = AddUninitialized(Count);
		std::memset(static_cast<void*>(Data + First), 0, sizeof(ElementType) * static_cast<SIZE_T>(Count));
		return First;
	}

	ElementType& AddZeroed_GetRef()
	{
		const int32 Index = AddZeroed();
		return Data[Index];
	}

	/** Adds Count elements left unconstructed, for the caller to fill; returns the index of the first. */
	int32 AddUninitialized(int32 Count = 1)
	{
		CoreArrayCheckCount(Count);
		GrowFor(ArrayNum + Count);
		const int32 First = ArrayNum;
		ArrayNum += Count;
		return First;
	}

	void Append(const TArray& Source)
	{
		if (&Source == this)
		{
			const TArray Copy(Source);
			AppendCopies(Copy.Data, Copy.ArrayNum);
			return;
		}
		AppendCopies(Source.Data, Source.ArrayNum);
	}

	template <typename OtherAllocator>
	void Append(const TArray<ElementType, OtherAllocator>& Source)
	{
		AppendCopies(Source.GetData(), Source.Num());
	}

	void Append(TArray&& Source)
	{
		if (&Source == this)
		{
			return Append(static_cast<const TArray&>(Source));
		}
		GrowFor(ArrayNum + Source.ArrayNum);
		for (int32 Index = 0; Index < Source.ArrayNum; ++Index)
		{
			new (Data + ArrayNum + Index) ElementType(MoveTempIfPossible(Source.Data[Index]));
		}
		ArrayNum += Source.ArrayNum;
		Source.Empty();
	}

	void Append(const ElementType* Source, int32 Count)
	{
		CoreArrayCheckCount(Count);
		AppendCopies(Source, Count);
	}

	void Append(std::initializer_list<ElementType> InitList) { AppendCopies(InitList.begin(), static_cast<int32>(InitList.size())); }

	TArray& operator+=(const TArray& Other)
	{
		Append(Other);
		return *this;
	}

	TArray& operator+=(TArray&& Other)
	{
		Append(MoveTemp(Other));
		return *this;
	}

	TArray& operator+=(std::initializer_list<ElementType> InitList)
	{
		Append(InitList);
		return *this;
	}

	/** Inserts the item before Index (Index may equal Num()); returns Index. */
	int32 Insert(const ElementType& Item, int32 Index)
	{
		EmplaceAt(Index, Item);
		return Index;
	}

	int32 Insert(ElementType&& Item, int32 Index)
	{
		EmplaceAt(Index, MoveTempIfPossible(Item));
		return Index;
	}

	int32 Insert(const TArray& Items, int32 Index)
	{
		const TArray Copy(Items);
		InsertCheck(Index);
		OpenGap(Index, Copy.ArrayNum);
		for (int32 Offset = 0; Offset < Copy.ArrayNum; ++Offset)
		{
			new (Data + Index + Offset) ElementType(Copy.Data[Offset]);
		}
		return Index;
	}

	int32 Insert(std::initializer_list<ElementType> InitList, int32 Index) { return Insert(TArray(InitList), Index); }

	int32 InsertDefaulted(int32 Index, int32 Count = 1)
	{
		InsertCheck(Index);
		CoreArrayCheckCount(Count);
		OpenGap(Index, Count);
		for (int32 Offset = 0; Offset < Count; ++Offset)
		{
			new (Data + Index + Offset) ElementType();
		}
		return Index;
	}

	int32 InsertZeroed(int32 Index, int32 Count = 1)
	{
		InsertCheck(Index);
		CoreArrayCheckCount(Count);
		OpenGap(Index, Count);
		std::memset(static_cast<void*>(Data + Index), 0, sizeof(ElementType) * static_cast<SIZE_T>(Count));
		return Index;
	}

	// Removing

	/** Removes Count elements from Index on, keeping the order of the rest. */
	void RemoveAt(int32 Index, int32 Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		CheckRemovalRange(Index, Count);
		if (Count == 0)
		{
			return;
		}
		for (int32 Dest = Index; Dest + Count < ArrayNum; ++Dest)
		{
			Data[Dest] = MoveTempIfPossible(Data[Dest + Count]);
		}
		DestroyRange(ArrayNum - Count, ArrayNum);
		ArrayNum -= Count;
		ShrinkIfAllowed(AllowShrinking);
	}

	/** Removes Count elements from Index on, filling the hole from the end; faster, changes order. */
	void RemoveAtSwap(int32 Index, int32 Count = 1, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		CheckRemovalRange(Index, Count);
		const int32 NumToMove = std::min(Count, ArrayNum - Index - Count);
		for (int32 Offset = 0; Offset < NumToMove; ++Offset)
		{
			Data[Index + Offset] = MoveTempIfPossible(Data[ArrayNum - NumToMove + Offset]);
		}
		DestroyRange(ArrayNum - Count, ArrayNum);
		ArrayNum -= Count;
		ShrinkIfAllowed(AllowShrinking);
	}

	/** Removes every element equal to Item; returns how many went. */
	int32 Remove(const ElementType& Item)
	{
		const ElementType Key(Item);
		return RemoveAll([&Key](const ElementType& Element) { return Element == Key; });
	}

	/** Removes the first element equal to Item; returns 1 if one went, else 0. */
	int32 RemoveSingle(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAt(Index);
		return 1;
	}

	int32 RemoveSwap(const ElementType& Item)
	{
		const ElementType Key(Item);
		return RemoveAllSwap([&Key](const ElementType& Element) { return Element == Key; });
	}

	int32 RemoveSingleSwap(const ElementType& Item)
	{
		const int32 Index = Find(Item);
		if (Index == INDEX_NONE)
		{
			return 0;
		}
		RemoveAtSwap(Index);
		return 1;
	}

	/** Removes every element the predicate accepts, keeping the order of the rest; returns how many. */
	template <typename PredicateType>
	int32 RemoveAll(const PredicateType& Predicate)
	{
		int32 Kept = 0;
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (!Predicate(Data[Index]))
			{
				if (Kept != Index)
				{
					Data[Kept] = MoveTempIfPossible(Data[Index]);
				}
				++Kept;
			}
		}
		const int32 Removed = ArrayNum - Kept;
		DestroyRange(Kept, ArrayNum);
		ArrayNum = Kept;
		return Removed;
	}

	template <typename PredicateType>
	int32 RemoveAllSwap(const PredicateType& Predicate, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		int32 Removed = 0;
		for (int32 Index = 0; Index < ArrayNum;)
		{
			if (Predicate(Data[Index]))
			{
				RemoveAtSwap(Index, 1, EAllowShrinking::No);
				++Removed;
			}
			else
			{
				++Index;
			}
		}
		ShrinkIfAllowed(AllowShrinking);
		return Removed;
	}

	ElementType Pop(EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		RangeCheck(0);
		ElementType Result = MoveTempIfPossible(Data[ArrayNum - 1]);
		RemoveAt(ArrayNum - 1, 1, AllowShrinking);
		return Result;
	}

	/** Destroys every element and keeps room for Slack elements. */
	void Empty(int32 Slack = 0)
	{
		CoreArrayCheckCount(Slack);
		DestroyRange(0, ArrayNum);
		ArrayNum = 0;
		if (ArrayMax != Slack)
		{
			Release(Data, ArrayMax);
			Data = Slack > 0 ? Allocate(Slack) : nullptr;
			ArrayMax = Slack;
		}
	}

	/** Destroys every element and keeps the memory, growing it to NewSize if smaller. */
	void Reset(int32 NewSize = 0)
	{
		DestroyRange(0, ArrayNum);
		ArrayNum = 0;
		// Reserving nothing never grows; left to Reserve, GCC 12 at -O3 reports a false overflow in
		// the move loop, which it cannot see runs over no elements.
		if (NewSize != 0)
		{
			Reserve(NewSize);
		}
	}

	void Reserve(int32 Number)
	{
		CoreArrayCheckCount(Number);
		if (Number > ArrayMax)
		{
			MoveToNewBlock(Allocate(Number), Number);
		}
	}

	void Shrink()
	{
		if (ArrayMax != ArrayNum)
		{
			MoveToNewBlock(ArrayNum > 0 ? Allocate(ArrayNum) : nullptr, ArrayNum);
		}
	}

	/** Resizes to NewNum; new elements are value-initialised (zero for numbers and pointers). */
	void SetNum(int32 NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		CoreArrayCheckCount(NewNum);
		if (NewNum > ArrayNum)
		{
			AddDefaulted(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}

	void SetNumZeroed(int32 NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		CoreArrayCheckCount(NewNum);
		if (NewNum > ArrayNum)
		{
			AddZeroed(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}

	/** Resizes to NewNum; new elements are left unconstructed, for the caller to fill. */
	void SetNumUninitialized(int32 NewNum, EAllowShrinking AllowShrinking = EAllowShrinking::Yes)
	{
		CoreArrayCheckCount(NewNum);
		if (NewNum > ArrayNum)
		{
			AddUninitialized(NewNum - ArrayNum);
		}
		else if (NewNum < ArrayNum)
		{
			RemoveAt(NewNum, ArrayNum - NewNum, AllowShrinking);
		}
	}

	/** Replaces the contents with Number copies of Element. */
	void Init(const ElementType& Element, int32 Number)
	{
		const ElementType Copy(Element);
		Reset(Number);
		for (int32 Index = 0; Index < Number; ++Index)
		{
			new (Data + Index) ElementType(Copy);
		}
		ArrayNum = Number;
	}

	void Swap(int32 FirstIndex, int32 SecondIndex)
	{
		RangeCheck(FirstIndex);
		RangeCheck(SecondIndex);
		if (FirstIndex != SecondIndex)
		{
			::Swap(Data[FirstIndex], Data[SecondIndex]);
		}
	}

	// Searching

	int32 Find(const ElementType& Item) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool Find(const ElementType& Item, int32& OutIndex) const
	{
		OutIndex = Find(Item);
		return OutIndex != INDEX_NONE;
	}

	int32 FindLast(const ElementType& Item) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Data[Index] == Item)
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	bool FindLast(const ElementType& Item, int32& OutIndex) const
	{
		OutIndex = FindLast(Item);
		return OutIndex != INDEX_NONE;
	}

	template <typename PredicateType>
	int32 FindLastByPredicate(PredicateType Predicate) const
	{
		for (int32 Index = ArrayNum - 1; Index >= 0; --Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename KeyType>
	int32 IndexOfByKey(const KeyType& Key) const
	{
		return IndexOfByPredicate([&Key](const ElementType& Element) { return Element == Key; });
	}

	template <typename PredicateType>
	int32 IndexOfByPredicate(PredicateType Predicate) const
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				return Index;
			}
		}
		return INDEX_NONE;
	}

	template <typename KeyType>
	ElementType* FindByKey(const KeyType& Key)
	{
		const int32 Index = IndexOfByKey(Key);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template <typename KeyType>
	const ElementType* FindByKey(const KeyType& Key) const
	{
		return const_cast<TArray*>(this)->FindByKey(Key);
	}

	/** Returns the first element the predicate accepts, or null. */
	template <typename PredicateType>
	ElementType* FindByPredicate(PredicateType Predicate)
	{
		const int32 Index = IndexOfByPredicate(Predicate);
		return Index != INDEX_NONE ? Data + Index : nullptr;
	}

	template <typename PredicateType>
	const ElementType* FindByPredicate(PredicateType Predicate) const
	{
		return const_cast<TArray*>(this)->FindByPredicate(Predicate);
	}

	template <typename PredicateType>
	TArray FilterByPredicate(PredicateType Predicate) const
	{
		TArray Result;
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (Predicate(Data[Index]))
			{
				Result.Add(Data[Index]);
			}
		}
		return Result;
	}

	template <typename KeyType>
	bool Contains(const KeyType& Item) const
	{
		return IndexOfByKey(Item) != INDEX_NONE;
	}

	template <typename PredicateType>
	bool ContainsByPredicate(PredicateType Predicate) const
	{
		return IndexOfByPredicate(Predicate) != INDEX_NONE;
	}

	// Ordering. As in the engine, an array of pointers is ordered by what they point at.

	void Sort() { Sort(TLess<>()); }
	void StableSort() { StableSort(TLess<>()); }

	template <typename PredicateType>
	void Sort(const PredicateType& Predicate)
	{
		std::sort(Data, Data + ArrayNum, TDereferencingPredicate<PredicateType>(Predicate));
	}

	template <typename PredicateType>
	void StableSort(const PredicateType& Predicate)
	{
		std::stable_sort(Data, Data + ArrayNum, TDereferencingPredicate<PredicateType>(Predicate));
	}

	bool operator==(const TArray& Other) const
	{
		if (ArrayNum != Other.ArrayNum)
		{
			return false;
		}
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			if (!(Data[Index] == Other.Data[Index]))
			{
				return false;
			}
		}
		return true;
	}

	bool operator!=(const TArray& Other) const { return !(*this == Other); }

	// Iteration

	using TIterator = TIndexedContainerIterator<TArray, ElementType>;
	using TConstIterator = TIndexedContainerIterator<const TArray, const ElementType>;

	TIterator CreateIterator() { return TIterator(*this); }
	TConstIterator CreateConstIterator() const { return TConstIterator(*this); }

	// Range-for only: changing the size inside the loop is a fatal error. Use GetData() for raw pointers.
	FORCEINLINE TCheckedPointerIterator<ElementType> begin() { return {Data, ArrayNum}; }
	FORCEINLINE TCheckedPointerIterator<ElementType> end() { return {Data + ArrayNum, ArrayNum}; }
	FORCEINLINE TCheckedPointerIterator<const ElementType> begin() const { return {Data, ArrayNum}; }
	FORCEINLINE TCheckedPointerIterator<const ElementType> end() const { return {Data + ArrayNum, ArrayNum}; }

private:
	template <typename PredicateType>
	struct TDereferencingPredicate
	{
		explicit TDereferencingPredicate(const PredicateType& InPredicate) : Predicate(InPredicate) {}

		template <typename T>
		bool operator()(const T& A, const T& B) const
		{
			if constexpr (std::is_pointer_v<T>)
			{
				return Predicate(*A, *B);
			}
			else
			{
				return Predicate(A, B);
			}
		}

		const PredicateType& Predicate;
	};

	static constexpr bool bOrdinaryAlignment = alignof(ElementType) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__;

	// Never a block of no elements: an empty block only invites the optimiser to warn about reads
	// it cannot prove never happen.
	static ElementType* Allocate(int32 Count)
	{
		const SIZE_T Bytes = sizeof(ElementType) * static_cast<SIZE_T>(std::max(Count, 1));
		// The aligned form costs more on every call; ordinary alignments do not need it.
		if constexpr (bOrdinaryAlignment)
		{
			return static_cast<ElementType*>(::operator new(Bytes));
		}
		else
		{
			return static_cast<ElementType*>(::operator new(Bytes, std::align_val_t(alignof(ElementType))));
		}
	}

	static void Release(ElementType* Block, int32 Count)
	{
		if (!Block)
		{
			return;
		}
		const SIZE_T Bytes = sizeof(ElementType) * static_cast<SIZE_T>(std::max(Count, 1));
		if constexpr (bOrdinaryAlignment)
		{
			::operator delete(static_cast<void*>(Block), Bytes);
		}
		else
		{
			::operator delete(static_cast<void*>(Block), Bytes, std::align_val_t(alignof(ElementType)));
		}
	}

	// An empty array starts with room for a few, as most arrays stay small; one that grows takes
	// 3/8 more and a few, so that adding one at a time moves its elements O(N) times in all.
	int32 GrowCapacity(int32 Needed) const
	{
		constexpr int32 FirstGrow = 4;
		if (ArrayMax == 0 && Needed <= FirstGrow)
		{
			return FirstGrow;
		}
		const int64 Grown = static_cast<int64>(Needed) + static_cast<int64>(Needed) * 3 / 8 + 16;
		return static_cast<int32>(std::min<int64>(Grown, 0x7fffffff));
	}

	// Grows with slack, as Emplace does: adding a few at a time must not copy the array each time.
	void GrowFor(int32 Needed)
	{
		if (Needed > ArrayMax)
		{
			Reserve(GrowCapacity(Needed));
		}
	}

	/** Moves the elements into NewData (capacity NewMax) and frees the old block. */
	void MoveToNewBlock(ElementType* NewData, int32 NewMax)
	{
		for (int32 Index = 0; Index < ArrayNum; ++Index)
		{
			new (NewData + Index) ElementType(MoveTempIfPossible(Data[Index]));
			Data[Index].~ElementType();
		}
		Release(Data, ArrayMax);
		Data = NewData;
		ArrayMax = NewMax;
	}

	void DestroyRange(int32 From, int32 To)
	{
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (int32 Index = From; Index < To; ++Index)
			{
				Data[Index].~ElementType();
			}
		}
	}

	void AppendCopies(const ElementType* Source, int32 Count)
	{
		if (Count <= 0)
		{
			return;
		}
		if (ArrayNum + Count > ArrayMax)
		{
			// Source may lie inside this array, so copy into the new block before freeing the old one.
			const int32 NewMax = GrowCapacity(ArrayNum + Count);
			ElementType* NewData = Allocate(NewMax);
			for (int32 Index = 0; Index < Count; ++Index)
			{
				new (NewData + ArrayNum + Index) ElementType(Source[Index]);
			}
			MoveToNewBlock(NewData, NewMax);
		}
		else
		{
			for (int32 Index = 0; Index < Count; ++Index)
			{
				new (Data + ArrayNum + Index) ElementType(Source[Index]);
			}
		}
		ArrayNum += Count;
	}

	/** Makes room for Count unconstructed elements at Index, shifting the tail back. */
	void OpenGap(int32 Index, int32 Count)
	{
		GrowFor(ArrayNum + Count);
		for (int32 Source = ArrayNum - 1; Source >= Index; --Source)
		{
			new (Data + Source + Count) ElementType(MoveTempIfPossible(Data[Source]));
			Data[Source].~ElementType();
		}
		ArrayNum += Count;
	}

	void InsertCheck(int32 Index) const
	{
		if (Index < 0 || Index > ArrayNum) [[unlikely]]
		{
			CoreArrayIndexOutOfBounds(Index, ArrayNum);
		}
	}

	void CheckRemovalRange(int32 Index, int32 Count) const
	{
		if (Count < 0 || Index < 0 || Index > ArrayNum - Count) [[unlikely]]
		{
			CoreArrayRangeOutOfBounds(Index, Count, ArrayNum);
		}
	}

	void ShrinkIfAllowed(EAllowShrinking AllowShrinking)
	{
		if (AllowShrinking == EAllowShrinking::Yes && ArrayMax > 16 && ArrayNum < ArrayMax / 4)
		{
			Shrink();
		}
	}

	ElementType* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};
