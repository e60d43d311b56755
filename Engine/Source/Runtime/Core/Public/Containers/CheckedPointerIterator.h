#pragma once

#include "CoreTypes.h"
#include "Containers/ContainerHelpers.h"

/**
 * The iterator of TArray's range-for. Adding or removing elements inside the loop would leave it
 * reading freed or shifted memory, so the loop's end test checks that the size has not changed.
 */
template <typename ElementType>
class TCheckedPointerIterator
{
public:
	TCheckedPointerIterator(ElementType* InPointer, const int32& InCurrentNum)
	    : Pointer(InPointer), CurrentNum(InCurrentNum), InitialNum(InCurrentNum)
	{
	}

	ElementType& operator*() const { return *Pointer; }
	ElementType* operator->() const { return Pointer; }

	TCheckedPointerIterator& operator++()
	{
		++Pointer;
		return *this;
	}

	bool operator!=(const TCheckedPointerIterator& Other) const
	{
		if (CurrentNum != InitialNum) [[unlikely]]
		{
			CoreContainerFatal("Array has changed during ranged-for iteration");
		}
		return Pointer != Other.Pointer;
	}

	bool operator==(const TCheckedPointerIterator& Other) const { return !(*this != Other); }

private:
	ElementType* Pointer;
	const int32& CurrentNum;
	int32 InitialNum;
};
