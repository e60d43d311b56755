/*
 * Finds the structure or class that a field belongs to by walking up its outers, nearest first,
 * with null when there is none.
 */
#include "UObject/UField.h"

#include "UObject/Class.h"

UStruct* UField::GetOwnerStruct() const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(UStruct::StaticClass()))
		{
			return static_cast<UStruct*>(Outer);
		}
	}
	return nullptr;
}

UClass* UField::GetOwnerClass() const
{
	return GetTypedOuter<UClass>();
}
