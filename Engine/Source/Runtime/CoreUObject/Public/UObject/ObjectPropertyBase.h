#pragma once

#include "UObject/Property.h"

class UClass;

// A reference to an object of PropertyClass or a child of it. Text: the object's path, or None.
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	DECLARE_FIELD(FObjectPropertyBase, FProperty, CASTCLASS_FObjectPropertyBase)

	FObjectPropertyBase(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params, UClass* InPropertyClass);

	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	// An object whose class is not PropertyClass or a child of it is refused with an error, the value unchanged.
	void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const;
	UObject* GetObjectPropertyValue_InContainer(const void* Container, int32 ArrayIndex = 0) const;
	void SetObjectPropertyValue_InContainer(void* Container, UObject* Value, int32 ArrayIndex = 0) const;
	void SetPropertyClass(UClass* NewPropertyClass) { PropertyClass = NewPropertyClass; }
	// Whether Object may be held: null, or of PropertyClass (and, for class references, of the meta class).
	virtual bool AllowsObject(const UObject* Object) const;

	UClass* PropertyClass = nullptr;

protected:
	virtual void SetObjectPropertyValueUnchecked(void* PropertyValueAddress, UObject* Value) const = 0;
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;
	// Finds (or loads) the object a path names, checking its class.
	virtual UObject* FindReferencedObject(const FString& Path, FString& OutError) const;
};
