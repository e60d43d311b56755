/*
 * Supports native entry points that read their arguments one by one along the function's parameter
 * table, and stops the program when the two disagree on the count.
 */
#include "UObject/Script.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals) : FFrame(InObject, InNode, InLocals, InNode->GetParameterTable()) {}

void FFrame::StepCompiledIn(void* Dest)
{
	// Taken before StepCompiledInRef, which moves on to the next argument. At the end of the table
	// there is no entry to read from.
	const FProperty* Parameter = NextArgument != EndArgument ? NextArgument->Property : nullptr;
	const void* Value = StepCompiledInRef();
	Parameter->CopyCompleteValue(Dest, Value);
}

// Fatal in every build: a thunk that disagrees with its table would read the wrong memory.
void FFrame::ReadPastLastParameter() const
{
	FDebug::AssertFailed(
	    "NextArgument != EndArgument", __FILE__, __LINE__,
	    *FString::Printf(TEXT("%s: the native entry point reads more parameters than the function's table has"), *Node->GetPathName()));
}

void FFrame::LeftParameterUnread() const
{
	// NextArgument still points at the first unread parameter, which gives the message its name.
	FDebug::AssertFailed(
	    "NextArgument == EndArgument", __FILE__, __LINE__,
	    *FString::Printf(TEXT("%s: the native entry point left parameter %s unread; the entry point and the function's table disagree"),
	                     *Node->GetPathName(), *NextArgument->Property->GetName()));
}
