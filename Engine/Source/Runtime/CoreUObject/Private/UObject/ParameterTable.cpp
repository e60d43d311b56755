/*
 * Describes a function's parameter block so that calls can prepare and clean up blocks without
 * walking the fields. Build sorts the properties and, if all are plain data, keeps a ready-made
 * default block that InitializeBlock copies whole.
 */
#include "UObject/ParameterTable.h"

#include "ObjectSystemAccess.h"
#include "UObject/Struct.h"

#include <cstring>
#include "UObject/UnrealType.h"

static FFunctionParameter DescribeParameter(FProperty* Property)
{
	return FFunctionParameter{Property, Property->GetOffset_ForUFunction(), Property->GetSize(), Property->IsPlainData()};
}

FParameterTable::~FParameterTable()
{
	if (DefaultBlock)
	{
		FreeObjectMemory(DefaultBlock, BlockAlignment);
	}
}

void FParameterTable::Build(const UStruct* Function)
{
	// The old block is freed first, while BlockAlignment still holds the value it was allocated
	// with.
	if (DefaultBlock)
	{
		FreeObjectMemory(DefaultBlock, BlockAlignment);
		DefaultBlock = nullptr;
	}
	Arguments.Reset();
	Properties.Reset();
	ReturnValue = FFunctionParameter();
	bPlainData = true;
	for (FField* Field = Function->ChildProperties; Field; Field = Field->Next)
	{
		FProperty* Property = CastFieldChecked<FProperty>(Field);
		Properties.Add(Property);
		// One property that is not plain, such as a string, turns the shortcut off for the whole
		// block.
		bPlainData = bPlainData && Property->IsPlainData();
		// Tested before CPF_Parm, so a return value carrying both flags is not listed as an
		// argument. A property with neither flag is still in Properties and gets initialized and
		// destroyed.
		if (Property->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			ReturnValue = DescribeParameter(Property);
		}
		else if (Property->HasAnyPropertyFlags(CPF_Parm))
		{
			Arguments.Add(DescribeParameter(Property));
		}
	}
	if (bPlainData && Function->GetPropertiesSize() > 0)
	{
		BlockSize = Function->GetPropertiesSize();
		BlockAlignment = Function->GetMinAlignment();
		DefaultBlock = static_cast<uint8*>(AllocateObjectMemory(BlockSize, BlockAlignment));
		for (FProperty* Property : Properties)
		{
			Property->InitializeValue_InContainer(DefaultBlock);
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
	// The return value is not searched, so its name gives INDEX_NONE too.
	return INDEX_NONE;
}

void FParameterTable::InitializeBlock(void* Parms) const
{
	if (DefaultBlock)
	{
		// A byte copy is enough here because DefaultBlock exists only when each property is plain
		// data.
		std::memcpy(Parms, DefaultBlock, BlockSize);
		return;
	}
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
