/*
 * Lets the property system compare, bind, clear and convert a multicast delegate member to and
 * from text. AddDelegate checks a binding against SignatureFunction itself, while text import
 * hands the signature to the binding parser. The binding methods accept either the delegate's
 * address or the object that contains it, and ResolveValue turns both into one pointer.
 */
#include "UObject/MulticastDelegateProperty.h"

#include "CoreUObjectLog.h"
#include "DelegateText.h"
#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/MulticastScriptDelegate.h"

IMPLEMENT_FIELD(FMulticastDelegateProperty)

FMulticastDelegateProperty::FMulticastDelegateProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params)
    : FProperty(InOwner, Params), SignatureFunction(Params.SignatureFunc ? Params.SignatureFunc() : nullptr)
{
	// With a null signature AddDelegate would refuse every binding, because
	// IsSignatureCompatibleWith returns false for null.
	checkf(SignatureFunction, TEXT("Multicast delegate property %s has no signature in its table"), *GetName());
}

FString FMulticastDelegateProperty::GetCPPType(FString*, uint32) const
{
	return UE::PropertyText::DelegateTypeName(SignatureFunction);
}

bool FMulticastDelegateProperty::Identical(const void* A, const void* B, uint32) const
{
	return *GetMulticastDelegate(A) == *GetMulticastDelegate(B);
}

const FMulticastScriptDelegate* FMulticastDelegateProperty::GetMulticastDelegate(const void* PropertyValue) const
{
	return static_cast<const FMulticastScriptDelegate*>(PropertyValue);
}

FMulticastScriptDelegate* FMulticastDelegateProperty::GetMulticastDelegate(void* PropertyValue) const
{
	return static_cast<FMulticastScriptDelegate*>(PropertyValue);
}

FMulticastScriptDelegate* FMulticastDelegateProperty::ResolveValue(UObject* Parent, void* PropertyValue) const
{
	// PropertyValue wins when both are given, and Parent may then be null.
	if (PropertyValue)
	{
		return GetMulticastDelegate(PropertyValue);
	}
	checkf(Parent, TEXT("%s: neither a value nor an object holding one"), *GetFullName());
	return GetMulticastDelegate(ContainerPtrToValuePtr<void>(Parent));
}

bool FMulticastDelegateProperty::AddDelegate(const FScriptDelegate& ScriptDelegate, UObject* Parent, void* PropertyValue) const
{
	const UObject* Object = ScriptDelegate.GetUObject();
	// A delegate without a live object takes the same error path as one that names an unknown
	// function.
	const UFunction* Function = Object ? Object->FindFunction(ScriptDelegate.GetFunctionName()) : nullptr;
	if (!Function)
	{
		UE_LOG(LogProperty, Error, TEXT("%s: cannot bind %s: no such live object and function"), *GetFullName(),
		       *ScriptDelegate.ToString());
		return false;
	}
	if (!Function->IsSignatureCompatibleWith(SignatureFunction))
	{
		UE_LOG(LogProperty, Error, TEXT("%s: cannot bind %s: its parameters are not those of %s"), *GetFullName(),
		       *ScriptDelegate.ToString(), *GetCPPType());
		return false;
	}
	// Binding the same delegate twice leaves one entry, and the second call still returns true.
	ResolveValue(Parent, PropertyValue)->AddUnique(ScriptDelegate);
	return true;
}

void FMulticastDelegateProperty::RemoveDelegate(const FScriptDelegate& ScriptDelegate, UObject* Parent, void* PropertyValue) const
{
	ResolveValue(Parent, PropertyValue)->Remove(ScriptDelegate);
}

void FMulticastDelegateProperty::ClearDelegate(UObject* Parent, void* PropertyValue) const
{
	ResolveValue(Parent, PropertyValue)->Clear();
}

void FMulticastDelegateProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32) const
{
	// An empty list is written as "()", which ImportText_Internal reads back as an empty list.
	ValueStr.AppendChar(TEXT('('));
	bool bFirst = true;
	for (const FScriptDelegate& Delegate : GetMulticastDelegate(PropertyValue)->GetInvocationList())
	{
		if (!Delegate.GetUObject())
		{
			continue;
		}
		if (!bFirst)
		{
			ValueStr.AppendChar(TEXT(','));
		}
		// Cleared only once an entry is really written. If the first of three bindings has lost
		// its object, the text holds the other two with one comma between them.
		bFirst = false;
		ValueStr.Append(Delegate.ToString());
	}
	ValueStr.AppendChar(TEXT(')'));
}

const TCHAR* FMulticastDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject*, int32,
                                                             FOutputDevice* ErrorText) const
{
	using namespace UE::PropertyText;
	if (*Buffer != TEXT('('))
	{
		return ImportError(ErrorText, TEXT("'(' to open a list of bindings"), Buffer);
	}
	FMulticastScriptDelegate& Multicast = *GetMulticastDelegate(Data);
	// The old bindings go before any entry is parsed, so an import that fails halfway leaves the
	// entries read so far, not the former list.
	Multicast.Clear();
	Buffer = SkipWhitespace(Buffer + 1);
	while (*Buffer != TEXT(')'))
	{
		FString Text;
		// ReadString can return null, so the start is kept for the error message.
		const TCHAR* Start = Buffer;
		Buffer = ReadString(Buffer, Text);
		if (!Buffer || Text.IsEmpty())
		{
			return ImportError(ErrorText, TEXT("<ObjectPath>.<FunctionName>"), Start);
		}
		FScriptDelegate Delegate;
		FString Problem;
		if (!ParseDelegateBinding(Text, SignatureFunction, Delegate, Problem))
		{
			return ImportError(ErrorText, Problem);
		}
		Multicast.AddUnique(Delegate);
		Buffer = SkipWhitespace(Buffer);
		// A comma directly before ')' is accepted, because the loop tests for ')' again before it
		// reads an entry. Text that ends without ')' is an error.
		if (*Buffer == TEXT(','))
		{
			Buffer = SkipWhitespace(Buffer + 1);
		}
		else if (*Buffer != TEXT(')'))
		{
			return ImportError(ErrorText, TEXT("',' or ')'"), Buffer);
		}
	}
	return Buffer + 1;
}
