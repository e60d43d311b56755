#pragma once

#include "UObject/ObjectPropertyBase.h"

// A strong reference: a raw pointer or a TObjectPtr. It keeps its object alive, and the collector
// clears it when the object is marked as garbage.
class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase, CASTCLASS_FObjectProperty)

	using FObjectPropertyBase::FObjectPropertyBase;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	bool ContainsObjectReference() const override { return true; }
	void CollectObjectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

protected:
	void SetObjectPropertyValueUnchecked(void* PropertyValueAddress, UObject* Value) const override;
};
