/*
 * Specialises the soft object property for references to classes: storage and text handling are
 * inherited, while the type name and the check of accepted objects are its own.
 */
#pragma once

#include "UObject/SoftObjectProperty.h"

// A TSoftClassPtr of MetaClass.
class COREUOBJECT_API FSoftClassProperty : public FSoftObjectProperty
{
	DECLARE_FIELD(FSoftClassProperty, FSoftObjectProperty, CASTCLASS_FSoftClassProperty)

	FSoftClassProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params);

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool AllowsObject(const UObject* Object) const override;

	UClass* MetaClass = nullptr;
};
