/*
 * Declares the one-byte property, which serves both plain numbers and enumerations, with the Enum
 * pointer telling the two apart.
 */
#pragma once

#include "UObject/NumericProperty.h"

// A uint8, or an old-style enumeration stored in one (then written as its enumerator names).
class COREUOBJECT_API FByteProperty : public TProperty_Numeric<uint8>
{
	DECLARE_FIELD(FByteProperty, TProperty_Numeric<uint8>, CASTCLASS_FByteProperty)

	FByteProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params);

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	// Null means a plain number, so callers must test the result before looking up names.
	UEnum* GetIntPropertyEnum() const override { return Enum; }

	UEnum* Enum = nullptr;

protected:
	// Text goes through its own overrides because enumerator names take the place of digits when
	// Enum is set.
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};
