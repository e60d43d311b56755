#pragma once

#include "UObject/Property.h"

// A native bool. Text: True or False; true, false, 1 and 0 in any case are read too.
using FBoolProperty_Super = TProperty<bool, FProperty>;

class COREUOBJECT_API FBoolProperty : public FBoolProperty_Super
{
	DECLARE_FIELD(FBoolProperty, FBoolProperty_Super, CASTCLASS_FBoolProperty)

	using TProperty::TProperty;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};
