/*
 * Stores a target object and a function name, and looks the function up by name when it is tested
 * or called. The object reference can stop resolving, so a delegate may become unbound without a
 * call to Unbind. Test IsBound before ProcessDelegateInternal, which asserts when the target is
 * gone.
 */
#include "UObject/ScriptDelegate.h"

#include "UObject/Class.h"

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	Object = InObject;
	FunctionName = InFunctionName;
}

bool FScriptDelegate::IsBound() const
{
	const UObject* Target = Object.Get();
	// A live object and a name are not enough: the object must also have a function of that name.
	return Target && !FunctionName.IsNone() && Target->FindFunction(FunctionName) != nullptr;
}

bool FScriptDelegate::IsBoundToObject(const void* InUserObject) const
{
	// Null is refused first; otherwise it would match a delegate without an object.
	return InUserObject && Object.Get() == InUserObject;
}

bool FScriptDelegate::IsBoundToObjectEvenIfUnreachable(const void* InUserObject) const
{
	return InUserObject && Object.Get(true) == InUserObject;
}

bool FScriptDelegate::IsCompactable() const
{
	// Without a name or an object the delegate has nothing left to call.
	return FunctionName.IsNone() || !Object.Get(true);
}

void FScriptDelegate::Unbind()
{
	Object.Reset();
	FunctionName = NAME_None;
}

FString FScriptDelegate::ToString() const
{
	const UObject* Target = Object.Get(true);
	return FString::Printf(TEXT("%s.%s"), Target ? *Target->GetPathName() : TEXT("None"), *FunctionName.ToString());
}

void FScriptDelegate::ProcessDelegateInternal(void* Parameters) const
{
	UObject* Target = Object.Get();
	checkf(Target, TEXT("ProcessDelegate: the delegate to %s is not bound to a live object"), *FunctionName.ToString());
	UFunction* Function = Target->FindFunctionChecked(FunctionName);
	Target->ProcessEvent(Function, Parameters);
}

bool FScriptDelegate::operator==(const FScriptDelegate& Other) const
{
	return Object == Other.Object && FunctionName == Other.FunctionName;
}
