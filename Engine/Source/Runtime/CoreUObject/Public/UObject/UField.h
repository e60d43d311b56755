#pragma once

#include "UObject/ObjectCore.h"
#include "UObject/IntrinsicClass.h"

class UStruct;

// A reflected member that is an object: a function, structure, class or enumeration.
class COREUOBJECT_API UField : public UObject
{
	DECLARE_INTRINSIC_CLASS(UField, UObject)

public:
	UField() = default;

	// The class or structure that declares this field, if any.
	UStruct* GetOwnerStruct() const;
	UClass* GetOwnerClass() const;

	// The next field of the same owner, in the order of its tables.
	UField* Next = nullptr;
};
