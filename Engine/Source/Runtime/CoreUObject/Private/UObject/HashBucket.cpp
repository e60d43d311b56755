/*
 * Stores a bucket's objects either inline in Single or in a heap-allocated set in Many, with at
 * most one of the two pointers set. Once a bucket has a set it keeps it, even when removals leave
 * the set empty, so a non-null Many does not mean that there are objects.
 */
#include "HashBucket.h"

FHashBucket::FHashBucket(FHashBucket&& Other) : Single(Other.Single), Many(Other.Many)
{
	// The source must let go of the set, or both destructors would delete it.
	Other.Single = nullptr;
	Other.Many = nullptr;
}

FHashBucket& FHashBucket::operator=(FHashBucket&& Other)
{
	if (this != &Other)
	{
		delete Many;
		Single = Other.Single;
		Many = Other.Many;
		Other.Single = nullptr;
		Other.Many = nullptr;
	}
	return *this;
}

FHashBucket::~FHashBucket()
{
	delete Many;
}

void FHashBucket::Add(UObjectBase* Object)
{
	if (Many)
	{
		Many->Add(Object);
	}
	else if (!Single)
	{
		Single = Object;
	}
	else if (Single != Object)
	{
		Many = new TSet<UObjectBase*>{Single, Object};
		Single = nullptr;
	}
}

void FHashBucket::Remove(UObjectBase* Object)
{
	if (Many)
	{
		Many->Remove(Object);
	}
	else if (Single == Object)
	{
		Single = nullptr;
	}
}

int32 FHashBucket::Num() const
{
	return Many ? Many->Num() : (Single ? 1 : 0);
}

UObjectBase* FHashBucket::First() const
{
	if (!Many)
	{
		return Single;
	}
	for (UObjectBase* Object : *Many)
	{
		return Object;
	}
	return nullptr;
}

void FHashBucket::AppendTo(TArray<UObjectBase*>& Out) const
{
	if (!Many)
	{
		if (Single)
		{
			Out.Add(Single);
		}
		return;
	}
	for (UObjectBase* Object : *Many)
	{
		Out.Add(Object);
	}
}
