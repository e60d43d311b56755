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

FScriptCall::~FScriptCall()
{
	if (!Parms)
	{
		return;
	}
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		It->DestroyValue_InContainer(Parms);
	}
	FreeObjectMemory(Parms, Function->ParmsAlignment);
}

void FScriptCall::AllocateParms()
{
	const int32 Size = Function->ParmsSize > 0 ? Function->ParmsSize : 1;
	Parms = static_cast<uint8*>(AllocateObjectMemory(Size, Function->ParmsAlignment));
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		It->InitializeValue_InContainer(Parms);
	}
}

bool FScriptCall::Fail(const FString& Message)
{
	Error = Message;
	UE_LOG(LogScript, Error, TEXT("%s"), *Message);
	return false;
}

FString FScriptCall::Describe() const
{
	return Function ? Function->GetPathName() : FString(TEXT("(no function)"));
}

int32 FScriptCall::NumArguments() const
{
	int32 Count = 0;
	while (GetArgument(Count))
	{
		++Count;
	}
	return Count;
}

FProperty* FScriptCall::GetArgument(int32 Index) const
{
	if (!Function || Index < 0)
	{
		return nullptr;
	}
	int32 Current = 0;
	for (TFieldIterator<FProperty> It(Function); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm) || !It->HasAnyPropertyFlags(CPF_Parm))
		{
			continue;
		}
		if (Current++ == Index)
		{
			return *It;
		}
	}
	return nullptr;
}

FProperty* FScriptCall::FindArgument(FName ParameterName) const
{
	FProperty* Property = Function ? Function->FindPropertyByName(ParameterName) : nullptr;
	return Property && !Property->HasAnyPropertyFlags(CPF_ReturnParm) ? Property : nullptr;
}

FProperty* FScriptCall::GetReturnProperty() const
{
	return Function ? Function->GetReturnProperty() : nullptr;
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
	FScopedPropertyValue Previous(Argument, Value);
	FImportErrorText Problem;
	const TCHAR* End = Argument->ImportText_Direct(Text, Value, nullptr, 0, &Problem);
	if (!End)
	{
		return Fail(FString::Printf(TEXT("%s, parameter %s: %s"), *Describe(), *ParameterName.ToString(), *Problem.Text));
	}
	while (*End == TEXT(' ') || *End == TEXT('\t'))
	{
		++End;
	}
	if (*End)
	{
		Argument->CopyCompleteValue(Value, Previous.Get());
		return Fail(
		    FString::Printf(TEXT("%s, parameter %s: unexpected text after the value: '%s'"), *Describe(), *ParameterName.ToString(), End));
	}
	Error.Reset();
	return true;
}

bool FScriptCall::SetArgumentRaw(int32 Index, const void* Value, int32 Size)
{
	FProperty* Argument = GetArgument(Index);
	if (!Argument)
	{
		return Fail(FString::Printf(TEXT("%s has no parameter %d"), *Describe(), Index));
	}
	if (Argument->ElementSize != Size)
	{
		return Fail(FString::Printf(TEXT("%s, parameter %s: a value of %d bytes given for a %s of %d"), *Describe(), *Argument->GetName(),
		                            Size, *Argument->GetCPPType(), Argument->ElementSize));
	}
	Argument->CopyCompleteValue(Argument->ContainerPtrToValuePtr<void>(Parms), Value);
	Error.Reset();
	return true;
}

bool FScriptCall::Invoke(UObject* Object)
{
	if (!Function)
	{
		return Fail(TEXT("FScriptCall: nothing to call"));
	}
	if (!::IsValid(Object))
	{
		return Fail(FString::Printf(TEXT("%s: no live object to call it on"), *Describe()));
	}
	const UClass* Owner = Function->GetOwnerClass();
	if (!Owner || !Object->GetClass()->IsChildOf(Owner))
	{
		return Fail(FString::Printf(TEXT("%s is a %s, which has no function %s"), *Object->GetPathName(), *Object->GetClass()->GetName(),
		                            *Function->GetName()));
	}
	Object->ProcessEvent(Function, Parms);
	Error.Reset();
	return true;
}

const void* FScriptCall::GetReturnValueRaw(int32 Size) const
{
	const FProperty* Return = GetReturnProperty();
	checkf(Return, TEXT("FScriptCall::GetReturnValue: %s returns nothing"), *Describe());
	checkf(Return->ElementSize == Size, TEXT("FScriptCall::GetReturnValue: %s returns a %s of %d bytes, not %d"), *Describe(),
	       *Return->GetCPPType(), Return->ElementSize, Size);
	return Return->ContainerPtrToValuePtr<void>(Parms);
}

const void* FScriptCall::GetArgumentRaw(int32 Index, int32 Size) const
{
	const FProperty* Argument = GetArgument(Index);
	checkf(Argument && Argument->ElementSize == Size, TEXT("FScriptCall::GetArgumentValue: %s has no parameter %d of %d bytes"),
	       *Describe(), Index, Size);
	return Argument->ContainerPtrToValuePtr<void>(Parms);
}

FString FScriptCall::ExportReturnValue() const
{
	const FProperty* Return = GetReturnProperty();
	FString Text;
	if (Return)
	{
		Return->ExportTextItem_Direct(Text, Return->ContainerPtrToValuePtr<void>(Parms), nullptr, nullptr, 0);
	}
	return Text;
}

FString FScriptCall::ExportProperty(FName ParameterName) const
{
	const FProperty* Property = Function ? Function->FindPropertyByName(ParameterName) : nullptr;
	FString Text;
	if (Property)
	{
		Property->ExportTextItem_Direct(Text, Property->ContainerPtrToValuePtr<void>(Parms), nullptr, nullptr, 0);
	}
	return Text;
}
