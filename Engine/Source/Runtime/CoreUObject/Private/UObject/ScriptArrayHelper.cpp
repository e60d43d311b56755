/*
 * Gives untyped access to an array value by passing its address to the type operations of the
 * array property. The helper only stores the two pointers, so property and array must outlive it.
 */
#include "UObject/ScriptArrayHelper.h"

FScriptArrayHelper::FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
    : Property(InProperty), Array(const_cast<void*>(InArray))
{
}

int32 FScriptArrayHelper::Num() const
{
	return Property->GetTypeOps()->ArrayNum(Array);
}

uint8* FScriptArrayHelper::GetRawPtr(int32 Index) const
{
	// Index 0 is also accepted on an empty array and gives null; with 3 elements, 0 to 2 are
	// valid.
	checkf(Index >= 0 && (Index < Num() || (Index == 0 && Num() == 0)), TEXT("FScriptArrayHelper: index %d of %d in %s"), Index, Num(),
	       *Property->GetName());
	return Num() == 0 ? nullptr : static_cast<uint8*>(Property->GetTypeOps()->ArrayElement(Array, Index));
}

void FScriptArrayHelper::Resize(int32 NewNum) const
{
	checkf(NewNum >= 0, TEXT("FScriptArrayHelper: size %d for %s"), NewNum, *Property->GetName());
	Property->GetTypeOps()->ArrayResize(Array, NewNum);
}

int32 FScriptArrayHelper::AddValue() const
{
	return AddValues(1);
}

int32 FScriptArrayHelper::AddValues(int32 Count) const
{
	// The old count is the index of the first new element: adding 2 to an array of 3 returns 3.
	const int32 OldNum = Num();
	Resize(OldNum + Count);
	return OldNum;
}
