/*
 * Holds the elements of a JSON array and lends them out by pointer, so what TryGetArray hands back
 * is valid only while this value lives.
 */
#include "Dom/JsonValueArray.h"

#include "Dom/JsonValueTeardown.h"

FJsonValueArray::FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InArray) : Value(InArray)
{
	Type = EJson::Array;
}

FJsonValueArray::FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InArray) : Value(MoveTemp(InArray))
{
	Type = EJson::Array;
}

FJsonValueArray::~FJsonValueArray()
{
	// Goes through the worklist so that deeply nested arrays are not destroyed by recursion.
	FJsonValueTeardown::Release(Value);
}

bool FJsonValueArray::TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	OutArray = &Value;
	return true;
}

bool FJsonValueArray::TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray)
{
	OutArray = &Value;
	return true;
}
