#pragma once

#include "UObject/Property.h"

class UEnum;

// An enum class or enum of any underlying size. Text: the enumerator's short name ("Calm"); the
// full name ("EExampleMood::Calm") is read too.
class COREUOBJECT_API FEnumProperty : public FProperty
{
	DECLARE_FIELD(FEnumProperty, FProperty, CASTCLASS_FEnumProperty)

	FEnumProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params);

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	UEnum* GetEnum() const { return Enum; }
	int32 GetUnderlyingSize() const { return ElementSize; }
	// One byte is read unsigned, wider types signed.
	int64 GetValue(const void* Data) const;
	void SetValue(void* Data, int64 Value) const;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;

private:
	UEnum* Enum = nullptr;
};
