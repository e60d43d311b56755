/*
 * Connects two level objects through reflection, using only the names in a binding description.
 * Bind resolves the source, its delegate, the target and the function in that order, and returns
 * at the first one that fails. The source object is changed only after every check has passed, so
 * a failed call leaves no partial binding.
 */
#include "Content/DelegateBinder.h"

#include "Content/ContentPropertyWriter.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/UnrealType.h"

namespace
{
	FMulticastDelegateProperty* FindDelegate(UObject* Source, const FString& Name, FString& OutProblem)
	{
		const FString ClassName = FContentPropertyWriter::TypeName(Source->GetClass());
		FProperty* Property = Source->GetClass()->FindPropertyByName(FName(*Name));
		if (!Property)
		{
			OutProblem = FString::Printf(TEXT("class %s has no delegate '%s'"), *ClassName, *Name);
			return nullptr;
		}
		// CastField gives null for a property of another kind, which separates a wrong type from a
		// missing name.
		FMulticastDelegateProperty* Delegate = CastField<FMulticastDelegateProperty>(Property);
		if (!Delegate)
		{
			OutProblem = FString::Printf(TEXT("property '%s' of class %s is not a dynamic multicast delegate"), *Name, *ClassName);
			return nullptr;
		}
		return Delegate;
	}
}

bool FDelegateBinder::Bind(const FDelegateBindingDescription& Binding, const FLevelObjects& Objects, FString& OutProblem)
{
	UObject* Source = Objects.Find(Binding.Source, OutProblem);
	if (!Source)
	{
		return false;
	}
	FMulticastDelegateProperty* Delegate = FindDelegate(Source, Binding.DelegateName, OutProblem);
	if (!Delegate)
	{
		return false;
	}
	UObject* Target = Objects.Find(Binding.Target, OutProblem);
	if (!Target)
	{
		return false;
	}
	UFunction* Function = Target->FindFunction(FName(*Binding.FunctionName));
	if (!Function)
	{
		OutProblem = FString::Printf(TEXT("class %s has no function '%s'"), *FContentPropertyWriter::TypeName(Target->GetClass()),
		                             *Binding.FunctionName);
		return false;
	}
	// A binding by name has no compile-time check, and a broadcast passes parameters laid out by
	// the delegate's signature, so the function must accept that same layout.
	if (!Function->IsSignatureCompatibleWith(Delegate->SignatureFunction))
	{
		OutProblem = FString::Printf(TEXT("function '%s' does not take the parameters of delegate '%s'"), *Binding.FunctionName,
		                             *Binding.DelegateName);
		return false;
	}
	FScriptDelegate ScriptDelegate;
	ScriptDelegate.BindUFunction(Target, FName(*Binding.FunctionName));
	// AddUnique keeps a repeated binding from calling the function twice per broadcast.
	Delegate->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Source)->AddUnique(ScriptDelegate);
	return true;
}
