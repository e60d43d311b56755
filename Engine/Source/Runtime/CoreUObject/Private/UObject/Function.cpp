/*
 * Derives a function's call layout from its parameters, runs its native entry point and compares
 * signatures. Link fills in the parameter table, count and return offset, so it has to run before
 * anything reads them.
 */
#include "UObject/Function.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

FProperty* UFunction::GetFirstParameter() const
{
	return Parameters.NumArguments() > 0 ? Parameters.GetArgument(0).Property : Parameters.GetReturnProperty();
}

void UFunction::Link()
{
	// Functions never move to another outer, so the walk up to the class is made once.
	OwnerClass = GetTypedOuter<UClass>();
	Parameters.Build(this);
	const FFunctionParameter& Return = Parameters.GetReturnValue();
	// The return value counts as a parameter: two arguments and a result give 3.
	NumParms = uint8(Parameters.NumArguments() + (Return.Property ? 1 : 0));
	// MAX_uint16 marks a function without a return value, because 0 can be a real offset.
	ReturnValueOffset = Return.Property ? uint16(Return.Offset) : MAX_uint16;
}

void UFunction::Invoke(UObject* Object, FFrame& Stack, void* const Result)
{
	checkf(Func, TEXT("UFunction::Invoke: %s has no native entry point"), *GetPathName());
	Func(Object, Stack, Result);
}

static bool IsSameParameter(const FProperty* A, const FProperty* B)
{
	const EPropertyFlags Relevant = CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ReferenceParm;
	return A->GetOffset_ForUFunction() == B->GetOffset_ForUFunction() && A->ElementSize == B->ElementSize &&
	       (A->PropertyFlags & Relevant) == (B->PropertyFlags & Relevant) && A->GetCPPType() == B->GetCPPType();
}

// Walks both field lists in step. Parameter names are not compared; order, offset, size, the
// relevant flags and the C++ type are.
bool UFunction::IsSignatureCompatibleWith(const UFunction* Other) const
{
	if (!Other)
	{
		return false;
	}
	FField* Mine = ChildProperties;
	FField* Theirs = Other->ChildProperties;
	while (Mine && Theirs)
	{
		const FProperty* A = CastField<FProperty>(Mine);
		const FProperty* B = CastField<FProperty>(Theirs);
		if (!A || !B || !IsSameParameter(A, B))
		{
			return false;
		}
		Mine = Mine->Next;
		Theirs = Theirs->Next;
	}
	return Mine == nullptr && Theirs == nullptr;
}
