#pragma once

#include "UObject/Property.h"

class UFunction;
class FMulticastScriptDelegate;
class FScriptDelegate;

// A multicast dynamic delegate (FMulticastScriptDelegate). Text: "(<ObjectPath>.<FunctionName>,...)".
// Its bindings do not keep their objects alive.
class COREUOBJECT_API FMulticastDelegateProperty : public FProperty
{
	DECLARE_FIELD(FMulticastDelegateProperty, FProperty, CASTCLASS_FMulticastDelegateProperty)

	FMulticastDelegateProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params);

	FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
	bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override;

	const FMulticastScriptDelegate* GetMulticastDelegate(const void* PropertyValue) const;
	FMulticastScriptDelegate* GetMulticastDelegate(void* PropertyValue) const;
	// Binds by name, as content does: the value is PropertyValue, else this property of Parent. A
	// function whose parameters differ from the signature is refused with an error.
	bool AddDelegate(const FScriptDelegate& ScriptDelegate, UObject* Parent = nullptr, void* PropertyValue = nullptr) const;
	void RemoveDelegate(const FScriptDelegate& ScriptDelegate, UObject* Parent = nullptr, void* PropertyValue = nullptr) const;
	void ClearDelegate(UObject* Parent = nullptr, void* PropertyValue = nullptr) const;

	UFunction* SignatureFunction = nullptr;

protected:
	void ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const override;
	const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
	                                 FOutputDevice* ErrorText) const override;

private:
	FMulticastScriptDelegate* ResolveValue(UObject* Parent, void* PropertyValue) const;
};
