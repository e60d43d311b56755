#pragma once

#include "CoreMinimal.h"
#include "UObject/FieldClass.h"

#include <type_traits>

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
// owner, which deletes them. Each field class declares itself with DECLARE_FIELD, so casts test
// its class's cast flags.
class COREUOBJECT_API FField
{
public:
	using ThisClass = FField;

	FField(FFieldVariant InOwner, FName InName);
	virtual ~FField();
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	static FFieldClass* StaticClass();
	static constexpr EClassCastFlags StaticClassCastFlagsPrivate() { return CASTCLASS_None; }
	static constexpr EClassCastFlags StaticClassCastFlags() { return CASTCLASS_None; }
	virtual FFieldClass* GetClass() const { return StaticClass(); }

	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	FFieldVariant GetOwnerVariant() const { return Owner; }
	UObject* GetOwnerUObject() const;
	// The structure, class or function the field belongs to, through any owning properties.
	UStruct* GetOwnerStruct() const;
	// "ExampleObject:Counts", for messages.
	FString GetFullName() const;
	bool IsA(const FFieldClass* FieldClass) const { return GetClass()->IsChildOf(FieldClass); }
	template <class T>
	bool IsA() const
	{
		static_assert(std::is_same_v<typename T::ThisClass, T>, "IsA needs a field class declared with DECLARE_FIELD");
		return GetClass()->HasAllCastFlags(T::StaticClassCastFlagsPrivate());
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
	return Field && Field->IsA<T>() ? static_cast<T*>(Field) : nullptr;
}

template <class T>
const T* CastField(const FField* Field)
{
	return Field && Field->IsA<T>() ? static_cast<const T*>(Field) : nullptr;
}

COREUOBJECT_API void CastFieldCheckedFailed(const FField* Field, const FFieldClass* To);

template <class T>
T* CastFieldChecked(FField* Field)
{
	T* Result = CastField<T>(Field);
	if (!Result && Field) [[unlikely]]
	{
		CastFieldCheckedFailed(Field, T::StaticClass());
	}
	return Result;
}

template <class T>
const T* CastFieldChecked(const FField* Field)
{
	return CastFieldChecked<T>(const_cast<FField*>(Field));
}
