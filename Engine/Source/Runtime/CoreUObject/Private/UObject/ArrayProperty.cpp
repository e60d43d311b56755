/*
 * Implements the reflected array property, which handles the container itself and leaves each
 * element to the Inner property. FScriptArrayHelper gives untyped access to the elements, so
 * comparison, reference collection and text conversion are loops that pass raw element addresses
 * to Inner. Inner is created in the constructor and deleted in the destructor.
 */
#include "UObject/ArrayProperty.h"

#include "PropertyFactory.h"
#include "PropertyText.h"
#include "UObject/ScriptArrayHelper.h"

IMPLEMENT_FIELD(FArrayProperty)

FArrayProperty::FArrayProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params) : FProperty(InOwner, Params)
{
	// Checked first because the next line dereferences Params.Inner.
	checkf(Params.Inner && Ops->ArrayNum, TEXT("Array property %s has no element in its table"), *GetName());
	Inner = NewPropertyFromParams(this, *Params.Inner);
}

FArrayProperty::~FArrayProperty()
{
	delete Inner;
}

FString FArrayProperty::GetCPPType(FString*, uint32) const
{
	return FString::Printf(TEXT("TArray<%s>"), *Inner->GetCPPType());
}

bool FArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	// A comparison supplied in the type's table takes precedence and does not receive PortFlags;
	// the element loop is the fallback.
	if (Ops->Identical)
	{
		return Ops->Identical(A, B);
	}
	FScriptArrayHelper HelperA(this, A);
	FScriptArrayHelper HelperB(this, B);
	if (HelperA.Num() != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		if (!Inner->Identical(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index), PortFlags))
		{
			return false;
		}
	}
	return true;
}

bool FArrayProperty::ContainsObjectReference() const
{
	return Inner->ContainsObjectReference();
}

void FArrayProperty::CollectObjectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	FScriptArrayHelper Helper(this, Value);
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		Inner->CollectObjectReferences(Helper.GetRawPtr(Index), Collector, Referencer);
	}
}

void FArrayProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const
{
	FScriptArrayHelper Helper(this, PropertyValue);
	ValueStr.AppendChar(TEXT('('));
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr.AppendChar(TEXT(','));
		}
		Inner->ExportTextItem_Direct(ValueStr, Helper.GetRawPtr(Index), nullptr, nullptr, PortFlags);
	}
	ValueStr.AppendChar(TEXT(')'));
}

const TCHAR* FArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
                                                 FOutputDevice* ErrorText) const
{
	using namespace UE::PropertyText;
	if (*Buffer != TEXT('('))
	{
		return ImportError(ErrorText, TEXT("'(' to open an array"), Buffer);
	}
	FScriptArrayHelper Helper(this, Data);
	// Import replaces the contents. The old values go before any element is parsed, so a later
	// failure leaves only what was read up to then, including the element that failed.
	Helper.EmptyValues();
	Buffer = SkipWhitespace(Buffer + 1);
	if (*Buffer == TEXT(')'))
	{
		return Buffer + 1;
	}
	for (;;)
	{
		// The element must exist before Inner can write into it, and its address is fetched after
		// the add because growth may move the storage. For (4,7) the loop adds element 0, reads 4,
		// passes the comma, adds element 1, reads 7 and returns just past the bracket.
		const int32 Index = Helper.AddValue();
		Buffer = Inner->ImportText_Direct(Buffer, Helper.GetRawPtr(Index), OwnerObject, PortFlags, ErrorText);
		if (!Buffer)
		{
			return nullptr;
		}
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer == TEXT(')'))
		{
			return Buffer + 1;
		}
		if (*Buffer != TEXT(','))
		{
			return ImportError(ErrorText, TEXT("',' or ')'"), Buffer);
		}
		Buffer = SkipWhitespace(Buffer + 1);
	}
}
