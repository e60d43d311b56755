/*
 * Declares the property type for arrays, in which one inner property describes the elements and
 * the overrides handle the array as a whole.
 */
#pragma once

#include "UObject/Property.h"

// A TArray of Inner's type. Text: "(1,2,3)"; "()" is empty.
class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty, CASTCLASS_FArrayProperty)

	FArrayProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params);
	~FArrayProperty() override;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	bool ContainsObjectReference() const override;
	// Elements live in the array's own allocation, not inside the owning object, so their
	// references can be reached only through the TArray at Value.
	void CollectObjectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

	// Describes a single element; the value pointers given to the methods above are those of the
	// whole TArray.
	FProperty* Inner = nullptr;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};
