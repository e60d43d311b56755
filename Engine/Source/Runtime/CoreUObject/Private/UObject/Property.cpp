/*
 * Implements the parts of a property that do not depend on its type. Values are constructed,
 * copied, compared and destroyed through the function table in Ops, and the container forms first
 * turn a container into the address of the value. Text goes through ImportText_Internal and
 * ExportText_Internal, with import working on a scratch copy.
 */
#include "UObject/Property.h"

#include "CoreUObjectLog.h"
#include "Misc/OutputDevice.h"
#include "ObjectSystemAccess.h"
#include "PropertyText.h"
#include "ScopedPropertyValue.h"
#include "UObject/Object.h"

IMPLEMENT_FIELD(FProperty)

FProperty::FProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params)
    : FField(InOwner, FName(Params.Name)), PropertyFlags(Params.PropertyFlags), ElementSize(Params.Ops ? Params.Ops->Size : 0),
      Ops(Params.Ops), Offset_Internal(Params.Offset)
{
	// The initializer of ElementSize allows for null Ops, so a table without them reaches this
	// message instead of crashing before it.
	checkf(Ops, TEXT("Property %hs has no type operations in its table"), Params.Name ? Params.Name : "(unnamed)");
}

void FProperty::InitializeValue(void* Dest) const
{
	Ops->Construct(Dest);
}

void FProperty::DestroyValue(void* Dest) const
{
	Ops->Destruct(Dest);
}

void FProperty::CopyCompleteValue(void* Dest, const void* Src) const
{
	// Copying a value onto itself is skipped, so Ops->Copy need not cope with source and
	// destination being the same.
	if (Dest != Src)
	{
		Ops->Copy(Dest, Src);
	}
}

void FProperty::CopyCompleteValue_InContainer(void* Dest, const void* Src) const
{
	CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src));
}

bool FProperty::Identical(const void* A, const void* B, uint32) const
{
	// A type without a comparison counts as different even when a value is compared with itself.
	return Ops->Identical ? Ops->Identical(A, B) : false;
}

bool FProperty::Identical_InContainer(const void* A, const void* B, uint32 PortFlags) const
{
	return Identical(ContainerPtrToValuePtr<void>(A), ContainerPtrToValuePtr<void>(B), PortFlags);
}

void FProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void*, UObject*, int32 PortFlags, UObject*) const
{
	ExportText_Internal(ValueStr, PropertyValue, PortFlags);
}

const TCHAR* FProperty::ImportText_Direct(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
                                          FOutputDevice* ErrorText) const
{
	if (!Buffer)
	{
		return ImportError(ErrorText, TEXT("a value"), nullptr);
	}
	// Read into a copy, so that text failing half-way leaves the value as it was.
	FScopedPropertyValue Scratch(this, Data);
	// Leading whitespace is skipped here, so ImportText_Internal starts at the value itself.
	const TCHAR* End = ImportText_Internal(UE::PropertyText::SkipWhitespace(Buffer), Scratch.Get(), OwnerObject, PortFlags, ErrorText);
	if (End)
	{
		CopyCompleteValue(Data, Scratch.Get());
	}
	// Points just past the text that was read, or is null on failure; what follows the value is
	// left to the caller.
	return End;
}

const TCHAR* FProperty::ImportError(FOutputDevice* ErrorText, const TCHAR* Expected, const TCHAR* At) const
{
	// For a missing path before ",5" the message reads: expected an object path or None, found
	// ',5'.
	return ImportError(ErrorText, FString::Printf(TEXT("expected %s, found %s"), Expected, *UE::PropertyText::Excerpt(At)));
}

const TCHAR* FProperty::ImportError(FOutputDevice* ErrorText, const FString& Message) const
{
	const FString Line = FString::Printf(TEXT("%s (%s): %s"), *GetName(), *GetCPPType(), *Message);
	if (ErrorText)
	{
		ErrorText->Log(Line);
	}
	else
	{
		UE_LOG(LogProperty, Error, TEXT("ImportText: %s"), *Line);
	}
	// The result is always null, so an importer can report a problem and fail in a single return
	// statement.
	return nullptr;
}

// A property type that holds object references overrides this; for others there is nothing to
// report.
void FProperty::CollectObjectReferences(void*, FReferenceCollector&, const UObject*) const {}
