#pragma once

#include "UObject/Struct.h"
#include "UObject/Script.h"
#include "UObject/ParameterTable.h"

#ifndef MAX_uint16
#define MAX_uint16 ((uint16)0xffff)
#endif

// A reflected function: its parameters are its properties, laid out as one parameter block.
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UFunction, UStruct)

public:
	UFunction() = default;

	bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (uint32(FunctionFlags) & uint32(Flags)) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags Flags) const { return (uint32(FunctionFlags) & uint32(Flags)) == uint32(Flags); }
	FProperty* GetReturnProperty() const { return Parameters.GetReturnProperty(); }
	// The parameters, in declaration order, the return value last.
	FProperty* GetFirstParameter() const;
	// Built when the function is linked.
	const FParameterTable& GetParameterTable() const { return Parameters; }
	// The class that declares the function; null for a signature declared in a package.
	UClass* GetOwnerClass() const { return OwnerClass; }

	FNativeFuncPtr GetNativeFunc() const { return Func; }
	void SetNativeFunc(FNativeFuncPtr InFunc) { Func = InFunc; }
	void Invoke(UObject* Object, FFrame& Stack, void* const Result);

	// The same parameters, of the same types, in the same places of the block.
	bool IsSignatureCompatibleWith(const UFunction* Other) const;

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	uint16 ParmsAlignment = 1;
	// Where the return value lives in the parameter block; MAX_uint16 when there is none.
	uint16 ReturnValueOffset = MAX_uint16;
	FNativeFuncPtr Func = nullptr;

protected:
	void Link() override;

private:
	FParameterTable Parameters;
	UClass* OwnerClass = nullptr;
};
