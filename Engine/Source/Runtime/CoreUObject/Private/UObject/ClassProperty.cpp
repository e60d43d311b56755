/*
 * Handles a property that refers to a class, limited to MetaClass and its children. A table that
 * names no meta class gets UObject, which admits every class.
 */
#include "UObject/ClassProperty.h"

#include "UObject/Class.h"

IMPLEMENT_FIELD(FClassProperty)

FClassProperty::FClassProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params)
    : FObjectProperty(InOwner, Params, UClass::StaticClass()),
      MetaClass(Params.MetaClassFunc ? Params.MetaClassFunc() : UObject::StaticClass())
{
}

FString FClassProperty::GetCPPType(FString*, uint32) const
{
	// The engine's Actor as MetaClass gives TSubclassOf<AActor>.
	if (MetaClass == UObject::StaticClass())
	{
		return TEXT("UClass*");
	}
	return FString::Printf(TEXT("TSubclassOf<%s%s>"), MetaClass->GetPrefixCPP(), *MetaClass->GetName());
}

bool FClassProperty::AllowsObject(const UObject* Object) const
{
	if (!Object)
	{
		return true;
	}
	// The IsA test must come first, because the cast is valid only for an object that is itself a
	// class.
	return Object->IsA(UClass::StaticClass()) && static_cast<const UClass*>(Object)->IsChildOf(MetaClass);
}

UObject* FClassProperty::FindReferencedObject(const FString& Path, FString& OutError) const
{
	UObject* Class = StaticFindObject(UClass::StaticClass(), nullptr, *Path);
	if (!Class)
	{
		OutError = FString::Printf(TEXT("no class is named '%s'"), *Path);
	}
	return Class;
}
