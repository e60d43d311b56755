/*
 * Calls a script function through a parameter block laid out by the function's parameter table:
 * arguments are written into the block, ProcessEvent runs on it, and results are read back out of
 * it. Construction finds the function and allocates the block; when the lookup fails, the reason
 * is kept in Error and later calls fail with a message. Set arguments before Invoke and read
 * results after it, because both live in the same block. A call prepared for an object remembers
 * the object's slot and serial number, so Invoke without an argument can tell whether that object
 * still exists.
 */
#include "UObject/ScriptCall.h"

#include "CoreUObjectLog.h"
#include "Misc/OutputDevice.h"
#include "ObjectSystemAccess.h"
#include "ScopedPropertyValue.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

// Collects what ImportText reports, for the caller's message.
class FImportErrorText : public FOutputDevice
{
public:
	void Serialize(const TCHAR* V, ELogVerbosity::Type, const FName&) override
	{
		// Several reports are joined into one line: two of them become "first; second".
		if (!Text.IsEmpty())
		{
			Text.Append(TEXT("; "));
		}
		Text.Append(V);
	}
	FString Text;
};

FScriptCall::FScriptCall(UFunction* InFunction) : Function(InFunction)
{
	if (!Function)
	{
		// A missing function is recorded, not asserted, and no block is allocated; the destructor
		// and the other methods allow for that.
		Fail(TEXT("FScriptCall: no function"));
		return;
	}
	AllocateParms();
}

FScriptCall::FScriptCall(const UClass* Class, FName FunctionName)
{
	Function = Class ? Class->FindFunctionByName(FunctionName) : nullptr;
	if (!Function)
	{
		Fail(FString::Printf(TEXT("FScriptCall: %s has no function %s"), Class ? *Class->GetName() : TEXT("(no class)"),
		                     *FunctionName.ToString()));
		return;
	}
	AllocateParms();
}

FScriptCall::FScriptCall(UObject* Object, FName FunctionName)
{
	if (!::IsValid(Object))
	{
		Fail(FString::Printf(TEXT("FScriptCall: no live object to prepare %s on"), *FunctionName.ToString()));
		return;
	}
	Function = Object->GetClass()->FindFunctionByName(FunctionName);
	if (!Function)
	{
		Fail(FString::Printf(TEXT("FScriptCall: %s is a %s, which has no function %s"), *Object->GetPathName(),
		                     *Object->GetClass()->GetName(), *FunctionName.ToString()));
		return;
	}
	// The pointer alone could not show that the object has died. Its slot may be reused, but then
	// with a different serial number, so the pair identifies this one object.
	TargetItem = FObjectSystemAccess::GetItem(Object);
	TargetSerialNumber = TargetItem->SerialNumber.load(std::memory_order_acquire);
	AllocateParms();
}

FScriptCall FScriptCall::Prepare(UObject* Object, FName FunctionName)
{
	// Returning the temporary builds it directly in the caller's storage. That matters because
	// Parms may point into InlineParms of the very same object.
	return FScriptCall(Object, FunctionName);
}

FScriptCall::~FScriptCall()
{
	if (!Parms)
	{
		return;
	}
	// The values are destroyed before their memory goes. The inline buffer is part of this object,
	// so only a separately allocated block is freed, with the alignment it was allocated with.
	Parameters->DestroyBlock(Parms);
	if (Parms != InlineParms)
	{
		FreeObjectMemory(Parms, Function->ParmsAlignment);
	}
}

void FScriptCall::AllocateParms()
{
	Parameters = &Function->GetParameterTable();
	// A function without parameters still gets a block of one byte, so Parms is set whenever there
	// is a function.
	const int32 Size = Function->ParmsSize > 0 ? Function->ParmsSize : 1;
	// Both size and alignment must fit the inline buffer; a small block with a larger alignment is
	// allocated separately.
	const bool bFitsInline = Size <= InlineParmsSize && Function->ParmsAlignment <= InlineParmsAlignment;
	Parms = bFitsInline ? InlineParms : static_cast<uint8*>(AllocateObjectMemory(Size, Function->ParmsAlignment));
	// A plain-data block is a copy of the table's, every byte of it.
	if (bFitsInline && !Parameters->IsPlainData())
	{
		// The inline buffer is not cleared beforehand, so a block that is not copied whole is
		// zeroed before its values are constructed.
		std::memset(Parms, 0, Size);
	}
	Parameters->InitializeBlock(Parms);
}

bool FScriptCall::Fail(const FString& Message)
{
	// Returns false so that a caller can record, log and return a failure in one statement.
	Error = Message;
	UE_LOG(LogScript, Error, TEXT("%s"), *Message);
	return false;
}

FString FScriptCall::Describe() const
{
	return Function ? Function->GetPathName() : FString(TEXT("(no function)"));
}

FProperty* FScriptCall::GetArgument(int32 Index) const
{
	// Null both for an index outside the table and for a call that has no table because its
	// function was not found.
	return Parameters && Parameters->IsValidArgument(Index) ? Parameters->GetArgument(Index).Property : nullptr;
}

FProperty* FScriptCall::FindArgument(FName ParameterName) const
{
	const int32 Index = Parameters ? Parameters->FindArgument(ParameterName) : INDEX_NONE;
	return Index != INDEX_NONE ? Parameters->GetArgument(Index).Property : nullptr;
}

bool FScriptCall::SetArgument(FName ParameterName, const TCHAR* Text)
{
	if (!Function)
	{
		return Fail(FString::Printf(TEXT("FScriptCall: cannot set %s: no function"), *ParameterName.ToString()));
	}
	FProperty* Argument = FindArgument(ParameterName);
	if (!Argument)
	{
		return Fail(FString::Printf(TEXT("%s has no parameter %s"), *Describe(), *ParameterName.ToString()));
	}
	void* Value = Argument->ContainerPtrToValuePtr<void>(Parms);
	// The text is parsed straight into the block, and text left over after the value is only
	// noticed afterwards, so the old value is kept until then.
	FScopedPropertyValue Previous(Argument, Value);
	FImportErrorText Problem;
	const TCHAR* End = Argument->ImportText_Direct(Text, Value, nullptr, 0, &Problem);
	if (!End)
	{
		return Fail(FString::Printf(TEXT("%s, parameter %s: %s"), *Describe(), *ParameterName.ToString(), *Problem.Text));
	}
	// Blanks and tabs may follow the value. For a struct read member by member, "() " passes,
	// while "() x" stops at the 'x'.
	while (*End == TEXT(' ') || *End == TEXT('\t'))
	{
		++End;
	}
	if (*End)
	{
		// The import succeeded and has already replaced the value, so the earlier one is put back
		// before this failure is reported.
		Argument->CopyCompleteValue(Value, Previous.Get());
		return Fail(
		    FString::Printf(TEXT("%s, parameter %s: unexpected text after the value: '%s'"), *Describe(), *ParameterName.ToString(), End));
	}
	return Succeed();
}

bool FScriptCall::SetArgumentRaw(int32 Index, const void* Value, int32 Size)
{
	FProperty* Argument = GetArgument(Index);
	if (!Argument)
	{
		return Fail(FString::Printf(TEXT("%s has no parameter %d"), *Describe(), Index));
	}
	// The size is the only check on the type. Value must point at a constructed value of the
	// argument's own type: a float given for an int32 also has 4 bytes and would be accepted.
	if (Argument->ElementSize != Size)
	{
		return Fail(FString::Printf(TEXT("%s, parameter %s: a value of %d bytes given for a %s of %d"), *Describe(), *Argument->GetName(),
		                            Size, *Argument->GetCPPType(), Argument->ElementSize));
	}
	Argument->CopyCompleteValue(Argument->ContainerPtrToValuePtr<void>(Parms), Value);
	return Succeed();
}

bool FScriptCall::Invoke(UObject* Object)
{
	if (!Function)
	{
		return Fail(TEXT("FScriptCall: nothing to call"));
	}
	if (!Object || !FObjectSystemAccess::IsLive(Object, false))
	{
		return Fail(FString::Printf(TEXT("%s: no live object to call it on"), *Describe()));
	}
	const UClass* Owner = Function->GetOwnerClass();
	// The object may be any the caller chooses, so its class is tested here on each call: it must
	// be the class that owns the function or a child of it.
	if (!Owner || !Object->GetClass()->IsChildOf(Owner))
	{
		return Fail(FString::Printf(TEXT("%s is a %s, which has no function %s"), *Object->GetPathName(), *Object->GetClass()->GetName(),
		                            *Function->GetName()));
	}
	// The function works on the block itself, so what it returns is found there by the reading
	// methods afterwards.
	Object->ProcessEvent(Function, Parms);
	return Succeed();
}

bool FScriptCall::Invoke()
{
	// The object's class was checked against the function when the call was prepared, and a
	// live object in the same slot with the same serial number is that same object.
	UObject* Object = FObjectSystemAccess::GetLiveObject(TargetItem, TargetSerialNumber, false);
	// This one test stands for several causes, which keeps the usual path short; FailWithoutTarget
	// then works out which one it was.
	if (!Object) [[unlikely]]
	{
		return FailWithoutTarget();
	}
	Object->ProcessEvent(Function, Parms);
	return Succeed();
}

bool FScriptCall::FailWithoutTarget()
{
	// The order matters: a call without a function has no target either, so the missing function
	// is named first. What remains after both tests is a target that has died.
	if (!Function)
	{
		return Fail(TEXT("FScriptCall: nothing to call"));
	}
	if (!TargetItem)
	{
		return Fail(FString::Printf(TEXT("%s: the call was not prepared for an object; give one to Invoke"), *Describe()));
	}
	return Fail(FString::Printf(TEXT("%s: the object the call was prepared for is gone"), *Describe()));
}

void FScriptCall::ReturnValueMismatch(int32 Size) const
{
	const FProperty* Return = GetReturnProperty();
	// A function that returns nothing stops here. The next check has a false condition and reports
	// the two sizes that differ.
	checkf(Return, TEXT("FScriptCall::GetReturnValue: %s returns nothing"), *Describe());
	checkf(false, TEXT("FScriptCall::GetReturnValue: %s returns a %s of %d bytes, not %d"), *Describe(), *Return->GetCPPType(),
	       Return->ElementSize, Size);
}

const void* FScriptCall::GetArgumentRaw(int32 Index, int32 Size) const
{
	const FProperty* Argument = GetArgument(Index);
	// A wrong index or size is treated as a programming error and asserts, unlike in
	// SetArgumentRaw, which reports it through Fail.
	checkf(Argument && Argument->ElementSize == Size, TEXT("FScriptCall::GetArgumentValue: %s has no parameter %d of %d bytes"),
	       *Describe(), Index, Size);
	return Argument->ContainerPtrToValuePtr<void>(Parms);
}

FString FScriptCall::ExportReturnValue() const
{
	const FProperty* Return = GetReturnProperty();
	FString Text;
	// A function that returns nothing gives an empty text, not an error.
	if (Return)
	{
		Return->ExportTextItem_Direct(Text, Return->ContainerPtrToValuePtr<void>(Parms), nullptr, nullptr, 0);
	}
	return Text;
}

FString FScriptCall::ExportProperty(FName ParameterName) const
{
	// Searches the function's own properties, not the argument table. An unknown name gives an
	// empty text.
	const FProperty* Property = Function ? Function->FindPropertyByName(ParameterName) : nullptr;
	FString Text;
	if (Property)
	{
		Property->ExportTextItem_Direct(Text, Property->ContainerPtrToValuePtr<void>(Parms), nullptr, nullptr, 0);
	}
	return Text;
}
