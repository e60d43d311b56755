#pragma once

#include "CoreMinimal.h"

class UObjectBase;

// The objects under one key of the object hash tables. Most keys hold a single object, which
// lives in the bucket itself; a second one moves them all to a set. Adding and removing take
// constant time; iteration runs oldest first.
class FHashBucket
{
public:
	FHashBucket() = default;
	FHashBucket(FHashBucket&& Other);
	FHashBucket& operator=(FHashBucket&& Other);
	FHashBucket(const FHashBucket&) = delete;
	FHashBucket& operator=(const FHashBucket&) = delete;
	~FHashBucket();

	void Add(UObjectBase* Object);
	void Remove(UObjectBase* Object);
	int32 Num() const;
	// The oldest object; null when the bucket is empty.
	UObjectBase* First() const;
	void AppendTo(TArray<UObjectBase*>& Out) const;

private:
	UObjectBase* Single = nullptr;
	TSet<UObjectBase*>* Many = nullptr;
};
