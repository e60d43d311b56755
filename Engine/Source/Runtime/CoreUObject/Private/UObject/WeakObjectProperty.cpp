/*
 * Gives reflected access to a weak pointer by treating the property's raw address as an
 * FWeakObjectPtr.
 */
#include "UObject/WeakObjectProperty.h"

#include "UObject/Class.h"
#include "UObject/WeakObjectPtr.h"

IMPLEMENT_FIELD(FWeakObjectProperty)

FString FWeakObjectProperty::GetCPPType(FString*, uint32) const
{
	// An actor class reflected as Door gives TWeakObjectPtr<ADoor>, since GetName lacks the
	// prefix.
	return FString::Printf(TEXT("TWeakObjectPtr<%s%s>"), PropertyClass->GetPrefixCPP(), *PropertyClass->GetName());
}

UObject* FWeakObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	// Gives null for a garbage object too, as Get without arguments refuses those.
	return static_cast<const FWeakObjectPtr*>(PropertyValueAddress)->Get();
}

void FWeakObjectProperty::SetObjectPropertyValueUnchecked(void* PropertyValueAddress, UObject* Value) const
{
	*static_cast<FWeakObjectPtr*>(PropertyValueAddress) = Value;
}

bool FWeakObjectProperty::Identical(const void* A, const void* B, uint32) const
{
	return *static_cast<const FWeakObjectPtr*>(A) == *static_cast<const FWeakObjectPtr*>(B);
}
