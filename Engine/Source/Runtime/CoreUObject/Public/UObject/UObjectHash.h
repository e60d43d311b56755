/*
 * Declares queries over the live objects, by class or by outer, each in two forms: one hands the
 * matches to a callback, the other gives them in an array. By default the class queries leave out
 * class default objects, while the outer queries exclude nothing by flag.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;

COREUOBJECT_API void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation,
                                          bool bIncludeDerivedClasses = true, EObjectFlags ExclusionFlags = RF_ClassDefaultObject);
COREUOBJECT_API void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses = true,
                                       EObjectFlags ExclusionFlags = RF_ClassDefaultObject);
// The objects inside Outer, and with bIncludeNestedObjects the ones inside those, and so on.
COREUOBJECT_API void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects = true,
                                         EObjectFlags ExclusionFlags = RF_NoFlags);
COREUOBJECT_API void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects = true,
                                            EObjectFlags ExclusionFlags = RF_NoFlags);
