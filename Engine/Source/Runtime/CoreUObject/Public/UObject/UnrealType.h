/*
 * Brings the property types in under one include and adds a typed lookup of a property by its
 * name.
 */
#pragma once

#include "UObject/Property.h"
#include "UObject/BoolProperty.h"
#include "UObject/NumericProperty.h"
#include "UObject/ByteProperty.h"
#include "UObject/StrProperty.h"
#include "UObject/NameProperty.h"
#include "UObject/TextProperty.h"
#include "UObject/EnumProperty.h"
#include "UObject/StructProperty.h"
#include "UObject/ObjectPropertyBase.h"
#include "UObject/ObjectProperty.h"
#include "UObject/WeakObjectProperty.h"
#include "UObject/SoftObjectProperty.h"
#include "UObject/ClassProperty.h"
#include "UObject/SoftClassProperty.h"
#include "UObject/ArrayProperty.h"
#include "UObject/ScriptArrayHelper.h"
#include "UObject/DelegateProperty.h"
#include "UObject/MulticastDelegateProperty.h"
#include "UObject/FieldIterator.h"

// The property of that name in Struct or its bases, if it is a T.
template <class T>
T* FindFProperty(const UStruct* Owner, FName FieldName)
{
	// Gives null for a null Owner, for a name that is not found and for a property of another
	// type, so a null result does not prove that the name is free.
	return Owner ? CastField<T>(Owner->FindPropertyByName(FieldName)) : nullptr;
}
