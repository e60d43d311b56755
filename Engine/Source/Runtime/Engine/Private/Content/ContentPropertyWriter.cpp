#include "Content/ContentPropertyWriter.h"

#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

namespace
{
	bool IsBlankRest(const TCHAR* Rest)
	{
		for (; *Rest; ++Rest)
		{
			if (*Rest != TEXT(' ') && *Rest != TEXT('\t'))
			{
				return false;
			}
		}
		return true;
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
		if (CastField<FMulticastDelegateProperty>(Property) || CastField<FDelegateProperty>(Property))
		{
			OutProblem = FString::Printf(TEXT("property '%s' is a delegate: bind it with a 'Bind' line"), *Assignment.Name);
			return false;
		}
		FString Problem;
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
	const TCHAR* Rest = Property->ImportText_Direct(*Text, Value, Owner, 0);
	if (!Rest || !IsBlankRest(Rest))
	{
		OutProblem = FString::Printf(TEXT("'%s' is not a value of type %s"), *Text, *Property->GetCPPType());
		return false;
	}
	return true;
}

FString FContentPropertyWriter::TypeName(const UStruct* Type)
{
	return Type->GetName();
}
