/*
 * Handles object references stored as one raw pointer: reading, writing, comparing and reporting
 * them to collectors.
 */
#include "UObject/ObjectProperty.h"

#include "UObject/Class.h"
#include "UObject/ReferenceCollector.h"

IMPLEMENT_FIELD(FObjectProperty)

FString FObjectProperty::GetCPPType(FString*, uint32) const
{
	return FString::Printf(TEXT("%s%s*"), PropertyClass->GetPrefixCPP(), *PropertyClass->GetName());
}

UObject* FObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	// A TObjectPtr and a raw pointer are the same single pointer.
	return *static_cast<UObject* const*>(PropertyValueAddress);
}

// The class is not tested here: SetObjectPropertyValue and ImportText_Internal test it first or
// pass null.
void FObjectProperty::SetObjectPropertyValueUnchecked(void* PropertyValueAddress, UObject* Value) const
{
	*static_cast<UObject**>(PropertyValueAddress) = Value;
}

bool FObjectProperty::Identical(const void* A, const void* B, uint32) const
{
	// Compares which object is referenced, not its contents.
	return GetObjectPropertyValue(A) == GetObjectPropertyValue(B);
}

void FObjectProperty::CollectObjectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	// The collector gets the stored pointer by reference and can replace it, as FSubobjectRemapper
	// does.
	Collector.HandleObjectReference(*static_cast<UObject**>(Value), Referencer, this);
}
