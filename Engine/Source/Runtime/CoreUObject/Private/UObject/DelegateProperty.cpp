/*
 * Handles a property that holds a single script delegate. Its signature function supplies the type
 * name and decides which functions imported text may bind. As text, a binding is an object path
 * and a function name, or None when there is no object.
 */
#include "UObject/DelegateProperty.h"

#include "DelegateText.h"
#include "PropertyText.h"
#include "UObject/Function.h"
#include "UObject/ScriptDelegate.h"

IMPLEMENT_FIELD(FDelegateProperty)

FDelegateProperty::FDelegateProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params)
    : FProperty(InOwner, Params), SignatureFunction(Params.SignatureFunc ? Params.SignatureFunc() : nullptr)
{
	// The other methods use the signature without testing it, so a missing one must stop here.
	checkf(SignatureFunction, TEXT("Delegate property %s has no signature in its table"), *GetName());
}

FString FDelegateProperty::GetCPPType(FString*, uint32) const
{
	return UE::PropertyText::DelegateTypeName(SignatureFunction);
}

bool FDelegateProperty::Identical(const void* A, const void* B, uint32) const
{
	return *static_cast<const FScriptDelegate*>(A) == *static_cast<const FScriptDelegate*>(B);
}

void FDelegateProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32) const
{
	const FScriptDelegate& Delegate = *static_cast<const FScriptDelegate*>(PropertyValue);
	// None is also the word that import turns into Unbind, so an empty delegate survives the round
	// trip.
	ValueStr.Append(Delegate.GetUObject() ? Delegate.ToString() : FString(TEXT("None")));
}

const TCHAR* FDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject*, int32, FOutputDevice* ErrorText) const
{
	FString Text;
	const TCHAR* End = UE::PropertyText::ReadString(Buffer, Text);
	if (!End || Text.IsEmpty())
	{
		return ImportError(ErrorText, TEXT("<ObjectPath>.<FunctionName> or None"), Buffer);
	}
	FScriptDelegate& Delegate = *static_cast<FScriptDelegate*>(Data);
	if (Text == TEXT("None"))
	{
		Delegate.Unbind();
		return End;
	}
	FString Problem;
	// The delegate is bound only when every check passes, so bad text leaves the earlier binding
	// as it was.
	if (!UE::PropertyText::ParseDelegateBinding(Text, SignatureFunction, Delegate, Problem))
	{
		return ImportError(ErrorText, Problem);
	}
	return End;
}
