/*
 * Walks a container by index, asking the container itself whether the index is still valid, so the
 * loop ends correctly when elements are removed through the iterator.
 */
#pragma once

#include "CoreTypes.h"

/** The explicit iterator of index-addressed containers; RemoveCurrent keeps it on the next element. */
template <typename ContainerType, typename ElementType>
class TIndexedContainerIterator
{
public:
	explicit TIndexedContainerIterator(ContainerType& InContainer, int32 StartIndex = 0) : Container(InContainer), Index(StartIndex) {}

	TIndexedContainerIterator& operator++()
	{
		++Index;
		return *this;
	}

	TIndexedContainerIterator& operator--()
	{
		--Index;
		return *this;
	}

	ElementType& operator*() const { return Container[Index]; }
	ElementType* operator->() const { return &Container[Index]; }
	explicit operator bool() const { return Container.IsValidIndex(Index); }
	int32 GetIndex() const { return Index; }
	void Reset() { Index = 0; }

	/* Later elements move down one place, so the index steps back for the loop's ++ to reach the
	   next one: removing at 2 leaves 1, and ++ gives 2 again. Do not dereference before that ++. */
	void RemoveCurrent()
	{
		Container.RemoveAt(Index);
		--Index;
	}

	void RemoveCurrentSwap()
	{
		/* The last element fills the gap, and the step back makes sure it is visited too. */
		Container.RemoveAtSwap(Index);
		--Index;
	}

private:
	ContainerType& Container;
	int32 Index;
};
