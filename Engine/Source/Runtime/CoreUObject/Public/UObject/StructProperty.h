/*
 * Treats a nested structure as one property value whose layout and members are described by a
 * separate UScriptStruct. Comparison, text conversion and the walk over object references are
 * overridden here because they depend on those members.
 */
#pragma once

#include "UObject/Property.h"

class UScriptStruct;

// A reflected structure held by value. Text: "(Name=Value,...)" in any order; members left out keep their value.
class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty, CASTCLASS_FStructProperty)

	FStructProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params);

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;
	// Answers for the type as a whole, while CollectObjectReferences visits one value; a change to
	// either must keep the two in agreement.
	bool ContainsObjectReference() const override;
	void CollectObjectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const override;

	UScriptStruct* Struct = nullptr;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};
