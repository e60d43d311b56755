/*
 * Keeps a structure's properties and child fields in linked lists, and searches the properties
 * from the structure up through its supers. The properties are owned and deleted here.
 */
#include "UObject/Struct.h"

#include "UObject/Class.h"
#include "UObject/UnrealType.h"

UStruct::~UStruct()
{
	FField* Field = ChildProperties;
	while (Field)
	{
		// Read before the delete, which takes the link with it.
		FField* Next = Field->Next;
		delete Field;
		Field = Next;
	}
	ChildProperties = nullptr;
}

bool UStruct::IsStrictChildOf(const UStruct* SomeBase) const
{
	// Starts at the super, so a structure is not a strict child of itself.
	for (const UStruct* Struct = GetSuperStruct(); Struct; Struct = Struct->GetSuperStruct())
	{
		if (Struct == SomeBase)
		{
			return true;
		}
	}
	return false;
}

int32 UStruct::GetStructureSize() const
{
	const int32 Alignment = MinAlignment > 0 ? MinAlignment : 1;
	// Rounds up to a multiple of the alignment: 13 bytes at alignment 8 give 20 / 8 * 8 = 16.
	return (PropertiesSize + Alignment - 1) / Alignment * Alignment;
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (const UStruct* Struct = this; Struct; Struct = Struct->GetSuperStruct())
	{
		for (FField* Field = Struct->ChildProperties; Field; Field = Field->Next)
		{
			// The nearest structure wins over its supers. The first field of that name decides,
			// even if it is no property and the result is null.
			if (Field->GetFName() == InName)
			{
				return CastField<FProperty>(Field);
			}
		}
	}
	return nullptr;
}

void UStruct::AddProperty(FProperty* Property)
{
	FField** Link = &ChildProperties;
	while (*Link)
	{
		Link = &(*Link)->Next;
	}
	*Link = Property;
}

void UStruct::AddChild(UField* Field)
{
	UField** Link = &Children;
	while (*Link)
	{
		// Appending a field that is already the last one would link it to itself and make the list
		// endless.
		if (*Link == Field)
		{
			return;
		}
		Link = &(*Link)->Next;
	}
	*Link = Field;
}

void UStruct::StaticLink(bool)
{
	Link();
}
