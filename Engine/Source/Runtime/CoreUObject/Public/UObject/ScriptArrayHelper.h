#pragma once

#include "UObject/ArrayProperty.h"

// Access to the elements of one array value through its property.
class COREUOBJECT_API FScriptArrayHelper
{
public:
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray);

	int32 Num() const;
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	uint8* GetRawPtr(int32 Index = 0) const;
	// New elements are value-initialised.
	void Resize(int32 NewNum) const;
	int32 AddValue() const;
	int32 AddValues(int32 Count) const;
	void EmptyValues() const { Resize(0); }

private:
	const FArrayProperty* Property;
	void* Array;
};
