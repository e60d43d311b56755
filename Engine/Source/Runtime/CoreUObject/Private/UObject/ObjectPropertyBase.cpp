/*
 * Supplies what object reference properties share: the class test, access through a container and
 * the text form. How a reference is stored is left to GetObjectPropertyValue and
 * SetObjectPropertyValueUnchecked. Import resolves a path with the find functions, then the load
 * hook, and tests the class before it stores the result.
 */
#include "UObject/ObjectPropertyBase.h"

#include "CoreUObjectLog.h"
#include "PropertyText.h"
#include "UObject/Class.h"

IMPLEMENT_FIELD(FObjectPropertyBase)

FObjectPropertyBase::FObjectPropertyBase(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params, UClass* InPropertyClass)
    : FProperty(InOwner, Params), PropertyClass(InPropertyClass)
{
}

bool FObjectPropertyBase::AllowsObject(const UObject* Object) const
{
	// Null fits each property, and a property without a class accepts any object.
	return !Object || !PropertyClass || Object->IsA(PropertyClass);
}

void FObjectPropertyBase::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const
{
	if (!AllowsObject(Value))
	{
		// Value cannot be null here, because AllowsObject accepts null.
		UE_LOG(LogProperty, Error, TEXT("%s: %s is not a %s; the value is left as it was"), *GetFullName(), *Value->GetFullName(),
		       *GetCPPType());
		return;
	}
	SetObjectPropertyValueUnchecked(PropertyValueAddress, Value);
}

UObject* FObjectPropertyBase::GetObjectPropertyValue_InContainer(const void* Container, int32 ArrayIndex) const
{
	return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex));
}

void FObjectPropertyBase::SetObjectPropertyValue_InContainer(void* Container, UObject* Value, int32 ArrayIndex) const
{
	// Goes through the checked setter, so an object of the wrong class leaves the element
	// unchanged.
	SetObjectPropertyValue(ContainerPtrToValuePtr<void>(Container, ArrayIndex), Value);
}

void FObjectPropertyBase::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32) const
{
	const UObject* Object = GetObjectPropertyValue(PropertyValue);
	// "None" is the word ImportText_Internal reads back as a null reference.
	ValueStr.Append(Object ? Object->GetPathName() : FString(TEXT("None")));
}

UObject* FObjectPropertyBase::FindReferencedObject(const FString& Path, FString& OutError) const
{
	// Searches for any UObject rather than for PropertyClass, so that the caller can tell an
	// object of the wrong class from a missing one in its message.
	UObject* Object = StaticFindObject(UObject::StaticClass(), nullptr, *Path);
	if (!Object)
	{
		Object = CallLoadObjectHook(Path);
	}
	if (!Object)
	{
		OutError = FString::Printf(TEXT("no object is at '%s'"), *Path);
	}
	return Object;
}

const TCHAR* FObjectPropertyBase::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject*, int32, FOutputDevice* ErrorText) const
{
	FString Path;
	const TCHAR* End = UE::PropertyText::ReadString(Buffer, Path);
	// End is null for a quoted string without its closing quote; Path is empty when the text
	// starts with a comma or closing bracket, for example.
	if (!End || Path.IsEmpty())
	{
		return ImportError(ErrorText, TEXT("an object path or None"), Buffer);
	}
	// Tested before the lookup, which finds nothing for "None" and would turn a valid null into an
	// error.
	if (Path == TEXT("None"))
	{
		SetObjectPropertyValueUnchecked(Data, nullptr);
		return End;
	}
	FString Problem;
	UObject* Object = FindReferencedObject(Path, Problem);
	if (!Object)
	{
		return ImportError(ErrorText, Problem);
	}
	if (!AllowsObject(Object))
	{
		return ImportError(ErrorText, FString::Printf(TEXT("%s is not a %s"), *Object->GetFullName(), *GetCPPType()));
	}
	SetObjectPropertyValueUnchecked(Data, Object);
	return End;
}
