/*
 * Handles a property whose value is a whole structure by passing the work on to the structure or
 * to its member properties, so nested structures are handled by recursion. The text form is
 * (Name=Value,Name=Value), where each member's own property writes and reads its value. A
 * structure with its own text reader replaces the member-by-member import.
 */
#include "UObject/StructProperty.h"

#include "PropertyText.h"
#include "UObject/FieldIterator.h"
#include "UObject/ScriptStruct.h"

IMPLEMENT_FIELD(FStructProperty)

FStructProperty::FStructProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params)
    : FProperty(InOwner, Params), Struct(Params.StructFunc ? Params.StructFunc() : nullptr)
{
	// The other methods use Struct without testing it, so a missing one is stopped here.
	checkf(Struct, TEXT("Struct property %s has no structure in its table"), *GetName());
}

FString FStructProperty::GetCPPType(FString*, uint32) const
{
	return Struct->GetStructCPPName();
}

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return Struct->CompareScriptStruct(A, B, PortFlags);
}

bool FStructProperty::ContainsObjectReference() const
{
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		// One member that holds a reference settles the answer. A nested structure runs this same
		// search over its own members.
		if (It->ContainsObjectReference())
		{
			return true;
		}
	}
	return false;
}

void FStructProperty::CollectObjectReferences(void* Value, FReferenceCollector& Collector, const UObject* Referencer) const
{
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		if (It->ContainsObjectReference())
		{
			// Value is the start of the structure, and the member finds its own place inside it.
			It->CollectObjectReferences(It->ContainerPtrToValuePtr<void>(Value), Collector, Referencer);
		}
	}
}

void FStructProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, int32 PortFlags) const
{
	ValueStr.AppendChar(TEXT('('));
	bool bFirst = true;
	for (TFieldIterator<FProperty> It(Struct); It; ++It)
	{
		// The comma goes before each member but the first: members X and Y with values 1 and 2
		// give (X=1,Y=2), and a structure without members gives ().
		if (!bFirst)
		{
			ValueStr.AppendChar(TEXT(','));
		}
		bFirst = false;
		ValueStr.Append(It->GetName());
		ValueStr.AppendChar(TEXT('='));
		It->ExportTextItem_Direct(ValueStr, It->ContainerPtrToValuePtr<void>(PropertyValue), nullptr, nullptr, PortFlags);
	}
	ValueStr.AppendChar(TEXT(')'));
}

const TCHAR* FStructProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, UObject* OwnerObject, int32 PortFlags,
                                                  FOutputDevice* ErrorText) const
{
	using namespace UE::PropertyText;
	if (const UE::CodeGen::FTypeOps* Ops = Struct->GetCppStructOps(); Ops && Ops->ImportTextItem)
	{
		// The structure reports its own errors to ErrorText.
		return Ops->ImportTextItem(Buffer, Data, PortFlags, OwnerObject, ErrorText) ? Buffer : nullptr;
	}
	if (*Buffer != TEXT('('))
	{
		return ImportError(ErrorText, *FString::Printf(TEXT("'(' to open a %s"), *Struct->GetName()), Buffer);
	}
	Buffer = SkipWhitespace(Buffer + 1);
	// "()" is complete and changes nothing. Members that the text does not name keep the values
	// they had in Data.
	if (*Buffer == TEXT(')'))
	{
		return Buffer + 1;
	}
	// Each round reads one member and the separator after it, and the loop ends at ')' or at an
	// error. In "(X=1, Y=2)" the first round reads X up to '=', lets its property read the 1,
	// passes the ',' and the blank, and the second round starts at Y.
	for (;;)
	{
		FString MemberName;
		// Kept so that the error quotes the text from the start of the name, not from where
		// reading stopped.
		const TCHAR* NameStart = Buffer;
		Buffer = SkipWhitespace(ReadWord(Buffer, MemberName));
		// Blanks may stand before the '='. A comma must be followed by another member: in "(X=1,)"
		// the name is empty and the import fails.
		if (MemberName.IsEmpty() || *Buffer != TEXT('='))
		{
			return ImportError(ErrorText, TEXT("Member=Value"), NameStart);
		}
		// The search includes the super structures, so inherited members can be named as well.
		FProperty* Member = Struct->FindPropertyByName(FName(MemberName));
		if (!Member)
		{
			return ImportError(ErrorText, FString::Printf(TEXT("%s has no member '%s'"), *Struct->GetName(), *MemberName));
		}
		// Members are written in place as they are read, in the order of the text; a member named
		// twice ends with the later value.
		Buffer = Member->ImportText_Direct(Buffer + 1, Member->ContainerPtrToValuePtr<void>(Data), OwnerObject, PortFlags, ErrorText);
		// The member was given ErrorText for its own report, so no second message is added.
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
