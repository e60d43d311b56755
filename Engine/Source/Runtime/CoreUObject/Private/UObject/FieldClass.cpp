/*
 * Stores the name, id, cast flags and superclass that describe one field type.
 */
#include "UObject/FieldClass.h"

FFieldClass::FFieldClass(const TCHAR* InName, EClassCastFlags InId, EClassCastFlags InCastFlags, FFieldClass* InSuperClass)
    : Name(InName), Id(InId), CastFlags(InCastFlags), SuperClass(InSuperClass)
{
}
