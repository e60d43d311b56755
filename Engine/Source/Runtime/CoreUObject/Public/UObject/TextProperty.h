/*
 * Reflects an FText value. The TProperty base is instantiated with FText as the value type and
 * supplies the constructors; this class adds the type name, the comparison of two values and the
 * conversion to and from text.
 */
#pragma once

#include "UObject/Property.h"

// An FText, written as its display string like a string.
using FTextProperty_Super = TProperty<FText, FProperty>;

class COREUOBJECT_API FTextProperty : public FTextProperty_Super
{
	DECLARE_FIELD(FTextProperty, FTextProperty_Super, CASTCLASS_FTextProperty)

	using TProperty::TProperty;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};
