/*
 * Describes a reflected member that holds one script delegate, with its own comparison and text
 * export and import, and ties it to the function its bindings are matched against.
 */
#pragma once

#include "UObject/Property.h"

class UFunction;

// A single-cast dynamic delegate (FScriptDelegate). Text: "<ObjectPath>.<FunctionName>" or None.
// It does not keep its object alive.
class COREUOBJECT_API FDelegateProperty : public FProperty
{
	DECLARE_FIELD(FDelegateProperty, FProperty, CASTCLASS_FDelegateProperty)

	FDelegateProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params);

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;

	// Null until something assigns it. The pointer is raw, so deleting the property does not
	// delete the function.
	UFunction* SignatureFunction = nullptr;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};
