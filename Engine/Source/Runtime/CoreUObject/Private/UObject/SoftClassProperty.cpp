/*
 * Narrows the soft object property to references to classes: a value must be a UClass that is
 * MetaClass or a child of it.
 */
#include "UObject/SoftClassProperty.h"

#include "UObject/Class.h"

IMPLEMENT_FIELD(FSoftClassProperty)

FSoftClassProperty::FSoftClassProperty(FFieldVariant InOwner, const UE::CodeGen::FPropertyParams& Params)
    : FSoftObjectProperty(InOwner, Params, UClass::StaticClass()),
      MetaClass(Params.MetaClassFunc ? Params.MetaClassFunc() : UObject::StaticClass())
{
}

FString FSoftClassProperty::GetCPPType(FString*, uint32) const
{
	return FString::Printf(TEXT("TSoftClassPtr<%s%s>"), MetaClass->GetPrefixCPP(), *MetaClass->GetName());
}

bool FSoftClassProperty::AllowsObject(const UObject* Object) const
{
	// Null means no reference, which any MetaClass allows.
	if (!Object)
	{
		return true;
	}
	// The IsA test must come first, since the cast is valid only for a UClass.
	return Object->IsA(UClass::StaticClass()) && static_cast<const UClass*>(Object)->IsChildOf(MetaClass);
}
