/*
 * Walks the objects of one class, either with an explicit iterator or in a range-based for loop.
 * TObjectIterator hands T's class and the filters to the untyped base, which keeps the position
 * and the object found there. Incrementing calls Advance(), and a null current object marks the
 * end.
 */
#pragma once

#include "UObject/ObjectCore.h"
#include "UObject/UObjectArray.h"

// Every live object of class T or a child: in index order, without class default objects unless asked,
// and without objects the collector has found unreachable.
class COREUOBJECT_API FObjectIteratorBase
{
protected:
	FObjectIteratorBase(const UClass* InClass, EObjectFlags InExclusionFlags, bool bInIncludeDerivedClasses);
	void Advance();
	UObject* Current() const { return Object; }

private:
	bool Accepts(UObject* Candidate) const;

	const UClass* Class;
	EObjectFlags ExclusionFlags;
	bool bIncludeDerivedClasses;
	int32 Index = -1;
	UObject* Object = nullptr;
};

template <class T>
class TObjectIterator : public FObjectIteratorBase
{
public:
	explicit TObjectIterator(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject, bool bIncludeDerivedClasses = true)
	    : FObjectIteratorBase(T::StaticClass(), AdditionalExclusionFlags, bIncludeDerivedClasses)
	{
	}

	explicit operator bool() const { return Current() != nullptr; }
	bool operator!() const { return Current() == nullptr; }
	TObjectIterator& operator++()
	{
		Advance();
		return *this;
	}
	// The cast is unchecked; it relies on the base having filtered by T's class.
	T* operator*() const { return static_cast<T*>(Current()); }
	T* operator->() const { return static_cast<T*>(Current()); }
};

template <class T>
class TObjectRange
{
public:
	explicit TObjectRange(EObjectFlags AdditionalExclusionFlags = RF_ClassDefaultObject) : Flags(AdditionalExclusionFlags) {}

	struct FIterator
	{
		TObjectIterator<T> It;
		// Ignores its argument: the loop ends when this iterator has run out, not when it meets a
		// given position.
		bool operator!=(const FIterator&) const { return bool(It); }
		void operator++() { ++It; }
		T* operator*() const { return *It; }
	};
	FIterator begin() const { return FIterator{TObjectIterator<T>(Flags)}; }
	// Only fills the place that range-for requires, as operator!= never looks at it.
	FIterator end() const { return FIterator{TObjectIterator<T>(Flags)}; }

private:
	EObjectFlags Flags;
};
