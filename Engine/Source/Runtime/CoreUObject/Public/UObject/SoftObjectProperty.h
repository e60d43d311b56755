/*
 * Lets code written for object properties work on values that hold a path: the base's constructors
 * are reused, and the overrides supply reading, writing, comparison and text for this storage.
 */
#pragma once

#include "UObject/ObjectPropertyBase.h"

// A TSoftObjectPtr: a path that may name an object not loaded. Text: the path, kept as written.
class COREUOBJECT_API FSoftObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FSoftObjectProperty, FObjectPropertyBase, CASTCLASS_FSoftObjectProperty)

	using FObjectPropertyBase::FObjectPropertyBase;

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;

protected:
	// Takes an object, not a path, so a reference to something not loaded cannot be written
	// through here; importing text can do that.
	void SetObjectPropertyValueUnchecked(void* PropertyValueAddress, UObject* Value) const override;
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
};
