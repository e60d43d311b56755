/*
 * Declares the reflected property for weak object pointers. It builds on FObjectPropertyBase and
 * replaces how a value is read, written, compared and named in C++, since the memory holds no
 * plain pointer.
 */
#pragma once

#include "UObject/ObjectPropertyBase.h"

// A TWeakObjectPtr: does not keep its object alive.
class COREUOBJECT_API FWeakObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FWeakObjectProperty, FObjectPropertyBase, CASTCLASS_FWeakObjectProperty)

	using FObjectPropertyBase::FObjectPropertyBase;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;

protected:
	void SetObjectPropertyValueUnchecked(void* PropertyValueAddress, UObject* Value) const override;
};
