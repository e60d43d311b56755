#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Content/PropertyAssignment.h"

class UObject;
class UStruct;
class FProperty;

// Sets reflected properties from their text form, by name, as content gives them.
class ENGINE_API FContentPropertyWriter
{
public:
	// Sets each assignment on Object. Place names the object in messages ("Actor 'Station'").
	static bool Apply(UObject* Object, const TArray<FPropertyAssignment>& Assignments, const FString& File, const FString& Place,
	                  FContentError& OutError);

	// Reads Text as one value of Property into Value. The whole text must be the value. False with the problem.
	static bool ImportValue(const FProperty* Property, const FString& Text, void* Value, UObject* Owner, FString& OutProblem);

	// The reflected name of a class or structure without its prefix, as messages show it.
	static FString TypeName(const UStruct* Type);
};
