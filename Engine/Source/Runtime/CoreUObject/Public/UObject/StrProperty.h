#pragma once

#include "UObject/Property.h"

// An FString. Text: double-quoted with \" and \\ escapes; unquoted text up to a ',' or ')' is read too.
using FStrProperty_Super = TProperty<FString, FProperty>;

class COREUOBJECT_API FStrProperty : public FStrProperty_Super
{
	DECLARE_FIELD(FStrProperty, FStrProperty_Super, CASTCLASS_FStrProperty)

	using TProperty::TProperty;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};
