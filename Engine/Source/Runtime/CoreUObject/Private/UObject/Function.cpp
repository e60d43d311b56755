#include "UObject/Function.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

FProperty* UFunction::GetReturnProperty() const
{
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = CastField<FProperty>(Field);
		if (Property && Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return Property;
		}
	}
	return nullptr;
}

FProperty* UFunction::GetFirstParameter() const
{
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = CastField<FProperty>(Field);
		if (Property && Property->HasAnyPropertyFlags(CPF_Parm))
		{
			return Property;
		}
	}
	return nullptr;
}

UClass* UFunction::GetOwnerClass() const
{
	return GetTypedOuter<UClass>();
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
