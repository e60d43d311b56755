/*
 * Turns delegate signatures into type names and text into bindings. Parsing splits the text, finds
 * the object, then its function, and compares parameters; the first failure describes the problem
 * and returns false with the delegate untouched.
 */
#include "DelegateText.h"

#include "UObject/Class.h"
#include "UObject/ScriptDelegate.h"

namespace UE::PropertyText
{
	FString DelegateTypeName(const UFunction* SignatureFunction)
	{
		FString Name = SignatureFunction->GetName();
		// A name without this suffix is kept whole and still gets the F.
		Name.RemoveFromEnd(TEXT("__DelegateSignature"), ESearchCase::CaseSensitive);
		return TEXT("F") + Name;
	}

	bool ParseDelegateBinding(const FString& Text, const UFunction* SignatureFunction, FScriptDelegate& OutDelegate, FString& OutProblem)
	{
		int32 Dot = INDEX_NONE;
		// Object paths contain dots too, so the last one separates the function:
		// /Game/M.Hero.OnHit gives /Game/M.Hero and OnHit. A dot at either end would leave one
		// part empty and is refused.
		if (!Text.FindLastChar(TEXT('.'), Dot) || Dot == 0 || Dot == Text.Len() - 1)
		{
			OutProblem = FString::Printf(TEXT("expected <ObjectPath>.<FunctionName>, found '%s'"), *Text);
			return false;
		}
		const FString ObjectPath = Text.Left(Dot);
		const FName FunctionName(Text.RightChop(Dot + 1));
		UObject* Object = StaticFindObject(UObject::StaticClass(), nullptr, *ObjectPath);
		if (!Object)
		{
			OutProblem = FString::Printf(TEXT("no object is at '%s'"), *ObjectPath);
			return false;
		}
		const UFunction* Function = Object->FindFunction(FunctionName);
		if (!Function)
		{
			OutProblem = FString::Printf(TEXT("%s has no function %s"), *Object->GetFullName(), *FunctionName.ToString());
			return false;
		}
		if (!Function->IsSignatureCompatibleWith(SignatureFunction))
		{
			OutProblem = FString::Printf(TEXT("%s.%s does not take the parameters of %s"), *Object->GetName(), *FunctionName.ToString(),
			                             *DelegateTypeName(SignatureFunction));
			return false;
		}
		OutDelegate.BindUFunction(Object, FunctionName);
		return true;
	}
}
