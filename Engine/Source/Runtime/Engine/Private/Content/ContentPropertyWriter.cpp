/*
 * Finds reflected properties by name and sets them from text. Apply takes the assignments in order
 * through SetOne, which looks up the property, refuses delegates and hands the value's address to
 * ImportValue. Each layer adds its own context to a failure: the reason, then the property, then
 * the place, file and line.
 */
#include "Content/ContentPropertyWriter.h"

#include "Misc/OutputDeviceCapture.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

namespace
{
	bool IsBlankRest(const TCHAR* Rest)
	{
		for (; *Rest; ++Rest)
		{
			// Only spaces and tabs count as blank; a leftover line break is reported as unexpected
			// text.
			if (*Rest != TEXT(' ') && *Rest != TEXT('\t'))
			{
				return false;
			}
		}
		return true;
	}

	// The reason the property gave, without its own name and type in front; they are known here.
	FString ImportFailure(const FProperty* Property, const FString& Text, const FOutputDeviceCapture& Reasons)
	{
		const TArray<FOutputDeviceCapture::FCapturedLine> Lines = Reasons.GetLines();
		// Nothing captured means the import gave no reason, so a general message is made from the
		// text and the type.
		if (Lines.IsEmpty())
		{
			return FString::Printf(TEXT("'%s' is not a value of type %s"), *Text, *Property->GetCPPType());
		}
		const FString Own = FString::Printf(TEXT("%s (%s): "), *Property->GetName(), *Property->GetCPPType());
		const FString& Reason = Lines[0].Message;
		return Reason.StartsWith(Own, ESearchCase::CaseSensitive) ? Reason.Mid(Own.Len()) : Reason;
	}

	bool SetOne(UObject* Object, const FPropertyAssignment& Assignment, FString& OutProblem)
	{
		UClass* Class = Object->GetClass();
		FProperty* Property = Class->FindPropertyByName(FName(*Assignment.Name));
		if (!Property)
		{
			OutProblem =
			    FString::Printf(TEXT("unknown property '%s' on class %s"), *Assignment.Name, *FContentPropertyWriter::TypeName(Class));
			return false;
		}
		// Tested before the import, so that a delegate gets the hint about 'Bind' and not an
		// import message.
		if (CastField<FMulticastDelegateProperty>(Property) || CastField<FDelegateProperty>(Property))
		{
			OutProblem = FString::Printf(TEXT("property '%s' is a delegate: bind it with a 'Bind' line"), *Assignment.Name);
			return false;
		}
		FString Problem;
		// The value is written in place, at the property's address inside Object.
		if (!FContentPropertyWriter::ImportValue(Property, Assignment.Value, Property->ContainerPtrToValuePtr<void>(Object), Object,
		                                         Problem))
		{
			OutProblem = FString::Printf(TEXT("property '%s': %s"), *Assignment.Name, *Problem);
			return false;
		}
		return true;
	}
}

bool FContentPropertyWriter::Apply(UObject* Object, const TArray<FPropertyAssignment>& Assignments, const FString& File,
                                   const FString& Place, FContentError& OutError)
{
	// Stops at the first failure, and the assignments before it stay set. A caller that needs all
	// or nothing applies to a scratch object first, as LoadDataAsset does.
	for (const FPropertyAssignment& Assignment : Assignments)
	{
		FString Problem;
		if (!SetOne(Object, Assignment, Problem))
		{
			OutError = FContentError::At(File, Assignment.Line, FString::Printf(TEXT("%s: %s"), *Place, *Problem));
			return false;
		}
	}
	return true;
}

bool FContentPropertyWriter::ImportValue(const FProperty* Property, const FString& Text, void* Value, UObject* Owner, FString& OutProblem)
{
	FOutputDeviceCapture Reasons(false);
	// Gives the position after the parsed value, or null on failure; the reasons go to the capture
	// for ImportFailure to read.
	const TCHAR* Rest = Property->ImportText_Direct(*Text, Value, Owner, 0, &Reasons);
	if (!Rest)
	{
		OutProblem = ImportFailure(Property, Text, Reasons);
		return false;
	}
	// Value may already have been written when trailing text is found, so false does not mean it
	// is unchanged.
	if (!IsBlankRest(Rest))
	{
		OutProblem = FString::Printf(TEXT("'%s': unexpected '%s' after the value"), *Text, *FString(Rest).TrimStartAndEnd());
		return false;
	}
	return true;
}

FString FContentPropertyWriter::TypeName(const UStruct* Type)
{
	return Type->GetName();
}
