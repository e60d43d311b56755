/*
 * Declares the property for FName values, adding the C++ type name and the text conversions to
 * what TProperty supplies.
 */
#pragma once

#include "UObject/Property.h"

// An FName, written like a string.
using FNameProperty_Super = TProperty<FName, FProperty>;

class COREUOBJECT_API FNameProperty : public FNameProperty_Super
{
	// The base goes in by its alias because the comma between TProperty's template arguments would
	// split the macro argument.
	DECLARE_FIELD(FNameProperty, FNameProperty_Super, CASTCLASS_FNameProperty)

	using TProperty::TProperty;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};
