#pragma once

#include "UObject/ObjectProperty.h"

// A UClass* or TSubclassOf of MetaClass. Text: the class's path or its reflected name, or None.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty, CASTCLASS_FClassProperty)

	FClassProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params);

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool AllowsObject(const UObject* Object) const override;
	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }

	UClass* MetaClass = nullptr;

protected:
	UObject* FindReferencedObject(const FString& Path, FString& OutError) const override;
};
