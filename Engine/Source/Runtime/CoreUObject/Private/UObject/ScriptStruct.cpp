/*
 * Constructs, destroys, copies and compares structure values through a table of type operations,
 * so callers pass only addresses. SetCppStructOps must come before these operations, because they
 * use the table without testing it.
 */
#include "UObject/ScriptStruct.h"

#include "UObject/UnrealType.h"

void UScriptStruct::SetCppStructOps(const UE::CodeGen::FTypeOps* InOps)
{
	checkf(InOps, TEXT("UScriptStruct %s: no type operations"), *GetName());
	CppStructOps = InOps;
	// Size and alignment come from the C++ type itself, so they agree with what the operations
	// work on.
	PropertiesSize = InOps->Size;
	MinAlignment = InOps->Alignment;
}

void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		// Elements lie Size bytes apart: with a Size of 12, element 2 starts at byte 24.
		CppStructOps->Construct(static_cast<uint8*>(Dest) + Index * CppStructOps->Size);
	}
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Destruct(static_cast<uint8*>(Dest) + Index * CppStructOps->Size);
	}
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		CppStructOps->Copy(static_cast<uint8*>(Dest) + Index * CppStructOps->Size,
		                   static_cast<const uint8*>(Src) + Index * CppStructOps->Size);
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	// The type's own comparison is preferred. Without one the properties are compared in turn up
	// to the first difference, so a structure without properties compares equal.
	if (CppStructOps->Identical)
	{
		return CppStructOps->Identical(A, B);
	}
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		if (!It->Identical_InContainer(A, B, PortFlags))
		{
			return false;
		}
	}
	return true;
}

FString UScriptStruct::GetStructCPPName() const
{
	return TEXT("F") + GetName();
}
