#include "UObject/Script.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals)
    : Node(InNode), Object(InObject), Locals(static_cast<uint8*>(InLocals)), NumArguments(InNode->GetParameterTable().NumArguments())
{
	Arguments = NumArguments > 0 ? &InNode->GetParameterTable().GetArgument(0) : nullptr;
}

void FFrame::StepCompiledIn(void* Dest)
{
	const FProperty* Parameter = NextArgument < NumArguments ? Arguments[NextArgument].Property : nullptr;
	const void* Value = StepCompiledInRef();
	Parameter->CopyCompleteValue(Dest, Value);
}

void FFrame::ReadPastLastParameter() const
{
	checkf(false, TEXT("%s: the native entry point reads more parameters than the function's table has"), *Node->GetPathName());
}

void FFrame::LeftParameterUnread() const
{
	checkf(false, TEXT("%s: the native entry point left parameter %s unread; the entry point and the function's table disagree"),
	       *Node->GetPathName(), *Arguments[NextArgument].Property->GetName());
}
