#include "UObject/ParameterTable.h"

#include "UObject/Struct.h"
#include "UObject/UnrealType.h"

static FFunctionParameter DescribeParameter(FProperty* Property)
{
	return FFunctionParameter{Property, Property->GetOffset_ForUFunction(), Property->GetSize(), Property->IsPlainData()};
}

void FParameterTable::Build(const UStruct* Function)
{
	Arguments.Reset();
	Properties.Reset();
	ReturnValue = FFunctionParameter();
	bPlainData = true;
	for (FField* Field = Function->ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = CastFieldChecked<FProperty>(Field);
		Properties.Add(Property);
		bPlainData = bPlainData && Property->IsPlainData();
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValue = DescribeParameter(Property);
		}
		else if (Property->HasAnyPropertyFlags(CPF_Parm))
		{
			Arguments.Add(DescribeParameter(Property));
		}
	}
}

int32 FParameterTable::FindArgument(FName Name) const
{
	for (int32 Index = 0; Index < Arguments.Num(); ++Index)
	{
		if (Arguments[Index].Property->GetFName() == Name)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void FParameterTable::InitializeBlock(void* Parms) const
{
	for (FProperty* Property : Properties)
	{
		Property->InitializeValue_InContainer(Parms);
	}
}

void FParameterTable::DestroyBlock(void* Parms) const
{
	if (bPlainData)
	{
		return;
	}
	for (FProperty* Property : Properties)
	{
		Property->DestroyValue_InContainer(Parms);
	}
}
