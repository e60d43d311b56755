#pragma once

#include "CoreMinimal.h"

class UObject;
class UStruct;
class FField;

// The owner of a field: the structure, class or function that declares it, or the property
// that holds it as its element (an array's inner property).
class COREUOBJECT_API FFieldVariant
{
public:
	FFieldVariant() = default;
	FFieldVariant(const UObject* InObject) : Object(const_cast<UObject*>(InObject)) {}
	FFieldVariant(const FField* InField) : Field(const_cast<FField*>(InField)), bIsObject(false) {}

	bool IsUObject() const { return bIsObject; }
	bool IsValid() const { return bIsObject ? Object != nullptr : Field != nullptr; }
	UObject* ToUObject() const { return bIsObject ? Object : nullptr; }
	FField* ToField() const { return bIsObject ? nullptr : Field; }

private:
	UObject* Object = nullptr;
	FField* Field = nullptr;
	bool bIsObject = true;
};

// A reflected member that is not an object: the base of every property. Fields belong to their
// owner, which deletes them.
class COREUOBJECT_API FField
{
public:
	FField(FFieldVariant InOwner, FName InName);
	virtual ~FField();
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	FFieldVariant GetOwnerVariant() const { return Owner; }
	UObject* GetOwnerUObject() const;
	// The structure, class or function the field belongs to, through any owning properties.
	UStruct* GetOwnerStruct() const;
	// "ExampleObject:Counts", for messages.
	FString GetFullName() const;
	template <class T>
	bool IsA() const
	{
		return dynamic_cast<const T*>(this) != nullptr;
	}

	// The next field of the same owner, in declaration order.
	FField* Next = nullptr;

private:
	FFieldVariant Owner;
	FName NamePrivate;
};

template <class T>
T* CastField(FField* Field)
{
	return dynamic_cast<T*>(Field);
}

template <class T>
const T* CastField(const FField* Field)
{
	return dynamic_cast<const T*>(Field);
}

template <class T>
T* CastFieldChecked(FField* Field)
{
	T* Result = dynamic_cast<T*>(Field);
	checkf(Result || !Field, TEXT("CastFieldChecked: %s is not of the requested property type"), *Field->GetFullName());
	return Result;
}
