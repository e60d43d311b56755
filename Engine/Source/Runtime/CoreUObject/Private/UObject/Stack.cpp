#include "UObject/Script.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

static FProperty* NextParameterAfter(FField* Field)
{
	for (; Field; Field = Field->Next)
	{
		FProperty* Property = CastField<FProperty>(Field);
		if (Property && Property->HasAnyPropertyFlags(CPF_Parm))
		{
			return Property;
		}
	}
	return nullptr;
}

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals)
    : Node(InNode), Object(InObject), Locals(static_cast<uint8*>(InLocals)), NextParameter(NextParameterAfter(InNode->ChildProperties))
{
}

void FFrame::StepCompiledIn(void* Dest)
{
	FProperty* Parameter = NextParameter;
	const void* Value = StepCompiledInRef();
	Parameter->CopyCompleteValue(Dest, Value);
}

void* FFrame::StepCompiledInRef()
{
	checkf(NextParameter && !NextParameter->HasAnyPropertyFlags(CPF_ReturnParm),
	       TEXT("%s: the native entry point reads more parameters than the function's table has"), *Node->GetPathName());
	FProperty* Parameter = NextParameter;
	NextParameter = NextParameterAfter(Parameter->Next);
	return Parameter->ContainerPtrToValuePtr<void>(Locals);
}

void FFrame::Finish()
{
	checkf(!NextParameter || NextParameter->HasAnyPropertyFlags(CPF_ReturnParm),
	       TEXT("%s: the native entry point left parameter %s unread; the entry point and the function's table disagree"),
	       *Node->GetPathName(), *NextParameter->GetName());
}
