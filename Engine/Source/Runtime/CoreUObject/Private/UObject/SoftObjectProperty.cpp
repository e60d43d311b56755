/*
 * Handles property values of type FSoftObjectPtr, which name an object by path whether or not it
 * is loaded. Text carries only the path: export writes it without quotes, and import takes it bare
 * or quoted and does not look the object up.
 */
#include "UObject/SoftObjectProperty.h"

#include "PropertyText.h"
#include "UObject/Class.h"
#include "UObject/SoftObjectPtr.h"

IMPLEMENT_FIELD(FSoftObjectProperty)

FString FSoftObjectProperty::GetCPPType(FString*, uint32) const
{
	return FString::Printf(TEXT("TSoftObjectPtr<%s%s>"), PropertyClass->GetPrefixCPP(), *PropertyClass->GetName());
}

UObject* FSoftObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const
{
	// Get looks the object up but does not load it, so null can also mean that the object is not
	// in memory.
	return static_cast<const FSoftObjectPtr*>(PropertyValueAddress)->Get();
}

void FSoftObjectProperty::SetObjectPropertyValueUnchecked(void* PropertyValueAddress, UObject* Value) const
{
	*static_cast<FSoftObjectPtr*>(PropertyValueAddress) = Value;
}

bool FSoftObjectProperty::Identical(const void* A, const void* B, uint32) const
{
	return *static_cast<const FSoftObjectPtr*>(A) == *static_cast<const FSoftObjectPtr*>(B);
}

void FSoftObjectProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32) const
{
	const FSoftObjectPtr& Soft = *static_cast<const FSoftObjectPtr*>(PropertyValue);
	// Null is written as None, the word that import turns back into a null reference.
	ValueStr.Append(Soft.IsNull() ? FString(TEXT("None")) : Soft.ToString());
}

const TCHAR* FSoftObjectProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject*, int32, FOutputDevice* ErrorText) const
{
	FString Path;
	const TCHAR* End = UE::PropertyText::ReadString(Buffer, Path);
	// An unclosed quote gives a null End. Empty text is refused too, since a null reference has to
	// be written as None.
	if (!End || Path.IsEmpty())
	{
		return ImportError(ErrorText, TEXT("an object path or None"), Buffer);
	}
	FSoftObjectPtr& Soft = *static_cast<FSoftObjectPtr*>(Data);
	if (Path == TEXT("None"))
	{
		Soft.Reset();
		return End;
	}
	// A relative path such as "Map.Map" is refused. Data is written only after this test, so a
	// failed import leaves the old value.
	if (!Path.StartsWith(TEXT("/")))
	{
		return ImportError(ErrorText, TEXT("an object path starting with '/'"), Buffer);
	}
	// Soft references name what may not be loaded: the path is kept as written.
	Soft = FSoftObjectPath(Path);
	return End;
}
