#pragma once

#include "UObject/Property.h"

// An FText, written as its display string like a string.
class COREUOBJECT_API FTextProperty : public TProperty<FText, FProperty>
{
public:
	using TProperty::TProperty;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};
