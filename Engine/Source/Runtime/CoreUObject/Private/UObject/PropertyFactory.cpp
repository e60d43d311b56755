/*
 * Creates the property object that a generated table entry describes, choosing the class by the
 * entry's Kind. The numeric and reference helpers are tried first and answer null for kinds that
 * are not theirs, which passes the entry on to the last switch. No kind is listed in more than one
 * switch, so the order of the attempts does not affect the result.
 */
#include "PropertyFactory.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

using UE::CodeGen::EPropertyKind;
using UE::CodeGen::FPropertyParams;

static UClass* ReferencedClass(const FPropertyParams& Params)
{
	// The table holds a function rather than a class, so the class is fetched at the moment the
	// property is built. An entry without the function stops here with the property's name,
	// instead of as a call through null.
	checkf(Params.ClassFunc, TEXT("Object property %hs has no class in its table"), Params.Name);
	return Params.ClassFunc();
}

static FProperty* NewNumericProperty(FFieldVariant Owner, const FPropertyParams& Params)
{
	switch (Params.Kind)
	{
		case EPropertyKind::Int8:
			return new FInt8Property(Owner, Params);
		case EPropertyKind::Byte:
			return new FByteProperty(Owner, Params);
		case EPropertyKind::Int16:
			return new FInt16Property(Owner, Params);
		case EPropertyKind::UInt16:
			return new FUInt16Property(Owner, Params);
		case EPropertyKind::Int:
			return new FIntProperty(Owner, Params);
		case EPropertyKind::UInt32:
			return new FUInt32Property(Owner, Params);
		case EPropertyKind::Int64:
			return new FInt64Property(Owner, Params);
		case EPropertyKind::UInt64:
			return new FUInt64Property(Owner, Params);
		case EPropertyKind::Float:
			return new FFloatProperty(Owner, Params);
		case EPropertyKind::Double:
			return new FDoubleProperty(Owner, Params);
		default:
			// Null means the kind is not numeric, which is no error: NewPropertyFromParams goes on
			// to the next helper.
			return nullptr;
	}
}

static FProperty* NewReferenceProperty(FFieldVariant Owner, const FPropertyParams& Params)
{
	switch (Params.Kind)
	{
		case EPropertyKind::Object:
			// The object, weak and soft kinds need the referenced class as an argument of their
			// own, so an entry of these kinds must have a ClassFunc.
			return new FObjectProperty(Owner, Params, ReferencedClass(Params));
		case EPropertyKind::WeakObject:
			return new FWeakObjectProperty(Owner, Params, ReferencedClass(Params));
		case EPropertyKind::SoftObject:
			return new FSoftObjectProperty(Owner, Params, ReferencedClass(Params));
		case EPropertyKind::Class:
			// The two class kinds are given the table entry alone, so the ClassFunc check above is
			// not made for them here.
			return new FClassProperty(Owner, Params);
		case EPropertyKind::SoftClass:
			return new FSoftClassProperty(Owner, Params);
		default:
			return nullptr;
	}
}

FProperty* NewPropertyFromParams(FFieldVariant Owner, const FPropertyParams& Params)
{
	if (FProperty* Numeric = NewNumericProperty(Owner, Params))
	{
		return Numeric;
	}
	if (FProperty* Reference = NewReferenceProperty(Owner, Params))
	{
		return Reference;
	}
	switch (Params.Kind)
	{
		// Bool and Enum are handled here and not by NewNumericProperty, whatever integer their
		// values are stored in.
		case EPropertyKind::Bool:
			return new FBoolProperty(Owner, Params);
		case EPropertyKind::Str:
			return new FStrProperty(Owner, Params);
		case EPropertyKind::Name:
			return new FNameProperty(Owner, Params);
		case EPropertyKind::Text:
			return new FTextProperty(Owner, Params);
		case EPropertyKind::Enum:
			return new FEnumProperty(Owner, Params);
		case EPropertyKind::Struct:
			return new FStructProperty(Owner, Params);
		case EPropertyKind::Array:
			return new FArrayProperty(Owner, Params);
		case EPropertyKind::Delegate:
			return new FDelegateProperty(Owner, Params);
		case EPropertyKind::MulticastDelegate:
			return new FMulticastDelegateProperty(Owner, Params);
		default:
			// A new kind needs a case in one of the three switches, or its entries end here. Where
			// checks are compiled out, the caller gets null.
			checkf(false, TEXT("Property %hs: unknown kind %d in its table"), Params.Name, int32(Params.Kind));
			return nullptr;
	}
}
