/*
 * Pairs a borrowed pointer with a count, so code can read or change a run of elements without
 * owning or copying it. The constructors take arrays, other views, C arrays or a pointer and
 * count, and the MakeArrayView functions choose the element type from their argument. Indexed
 * access goes through one bounds check, and Slice makes a smaller view of the same memory. Nothing
 * tracks the source, so a view is stale once the source array reallocates.
 */
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ContainerHelpers.h"

#include <type_traits>

/**
 * A view of contiguous elements owned elsewhere: an array, a C array or a pointer and count.
 * It must not outlive them. Indices are checked as TArray's are.
 */
template <typename InElementType>
class TArrayView
{
public:
	using ElementType = InElementType;

	TArrayView() = default;

	TArrayView(ElementType* InData, int32 InNum) : Data(InData), ArrayNum(InNum) { CoreArrayCheckCount(InNum); }

	/* Testing pointers to arrays allows adding const but refuses derived-to-base, where the
	   element size could differ and indexing would go astray. */
	template <typename OtherElementType, typename AllocatorType>
	requires std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]> TArrayView(TArray<OtherElementType, AllocatorType>& Array)
	    : Data(Array.GetData()), ArrayNum(Array.Num())
	{
	}

	/* A const array gives a view of const elements only. A temporary array also binds here, and
	   such a view is good only until the end of the full expression. */
	template <typename OtherElementType, typename AllocatorType>
	requires(std::is_const_v<ElementType>&& std::is_convertible_v<const OtherElementType (*)[], ElementType (*)[]>)
	    TArrayView(const TArray<OtherElementType, AllocatorType>& Array)
	    : Data(Array.GetData()), ArrayNum(Array.Num())
	{
	}

	template <typename OtherElementType>
	requires std::is_convertible_v<OtherElementType (*)[], ElementType (*)[]> TArrayView(const TArrayView<OtherElementType>& Other)
	    : Data(Other.GetData()), ArrayNum(Other.Num())
	{
	}

	/* N counts the whole array, so a view of the literal "abc" has four elements, including the
	   terminator. */
	template <SIZE_T N>
	TArrayView(ElementType (&CArray)[N]) : Data(CArray), ArrayNum(static_cast<int32>(N))
	{
	}

	/* Constness of the view does not reach the elements; only a const ElementType makes them
	   read-only. */
	ElementType* GetData() const { return Data; }
	int32 Num() const { return ArrayNum; }
	bool IsEmpty() const { return ArrayNum == 0; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

	ElementType& operator[](int32 Index) const
	{
		if (!IsValidIndex(Index)) [[unlikely]]
		{
			CoreArrayIndexOutOfBounds(Index, ArrayNum);
		}
		return Data[Index];
	}

	/* With five elements Last() reads index 4 and Last(1) index 3; on an empty view the index is
	   -1, which is fatal. */
	ElementType& Last(int32 IndexFromTheEnd = 0) const { return (*this)[ArrayNum - IndexFromTheEnd - 1]; }

	/** Count elements from Index on; a range outside the view is a fatal error. */
	TArrayView Slice(int32 Index, int32 Count) const
	{
		/* Subtracting Count avoids the overflow that Index + Count could have. With five elements,
		   Slice(3, 2) passes as 3 > 3 is false, Slice(4, 2) fails as 4 > 3, and Slice(5, 0) is an
		   empty view. */
		if (Index < 0 || Count < 0 || Index > ArrayNum - Count) [[unlikely]]
		{
			CoreArrayRangeOutOfBounds(Index, Count, ArrayNum);
		}
		return TArrayView(Data + Index, Count);
	}

	int32 Find(const std::remove_const_t<ElementType>& Item) const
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

	bool Contains(const std::remove_const_t<ElementType>& Item) const { return Find(Item) != INDEX_NONE; }

	ElementType* begin() const { return Data; }
	ElementType* end() const { return Data + ArrayNum; }

private:
	ElementType* Data = nullptr;
	int32 ArrayNum = 0;
};

template <typename ElementType>
using TConstArrayView = TArrayView<const ElementType>;

template <typename ElementType, typename AllocatorType>
TArrayView<ElementType> MakeArrayView(TArray<ElementType, AllocatorType>& Array)
{
	return TArrayView<ElementType>(Array);
}

template <typename ElementType, typename AllocatorType>
TArrayView<const ElementType> MakeArrayView(const TArray<ElementType, AllocatorType>& Array)
{
	return TArrayView<const ElementType>(Array);
}

template <typename ElementType>
TArrayView<ElementType> MakeArrayView(ElementType* Data, int32 Num)
{
	return TArrayView<ElementType>(Data, Num);
}
