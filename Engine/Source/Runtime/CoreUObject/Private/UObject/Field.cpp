/*
 * Gives fields their runtime class and resolves who owns them. Ownership is a chain that may pass
 * through several fields before it reaches a UObject, and both the owning struct and the full name
 * are worked out from the end of that chain.
 */
#include "UObject/Field.h"

#include "UObject/Struct.h"

FFieldClass* FField::StaticClass()
{
	static FFieldClass Class(TEXT("Field"), CASTCLASS_None, CASTCLASS_None, nullptr);
	return &Class;
}

void CastFieldCheckedFailed(const FField* Field, const FFieldClass* To)
{
	checkf(false, TEXT("CastFieldChecked: %s is a %s, not a %s"), *Field->GetFullName(), *Field->GetClass()->GetName(), *To->GetName());
}

FField::FField(FFieldVariant InOwner, FName InName) : Owner(InOwner), NamePrivate(InName) {}

FField::~FField() {}

UObject* FField::GetOwnerUObject() const
{
	FFieldVariant Current = Owner;
	while (Current.ToField())
	{
		Current = Current.ToField()->GetOwnerVariant();
	}
	return Current.ToUObject();
}

UStruct* FField::GetOwnerStruct() const
{
	UObject* OwnerObject = GetOwnerUObject();
	return OwnerObject && OwnerObject->IsA(UStruct::StaticClass()) ? static_cast<UStruct*>(OwnerObject) : nullptr;
}

// Only the outermost object's short name is used: a field Health owned by Pawn gives
// "Pawn:Health", and fields in between are left out.
FString FField::GetFullName() const
{
	const UObject* OwnerObject = GetOwnerUObject();
	return OwnerObject ? OwnerObject->GetName() + TEXT(":") + GetName() : GetName();
}
