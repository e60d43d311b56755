#pragma once

#include "UObject/UField.h"

class FField;
class FProperty;

// A structure with reflected properties: the base of classes, script structures and functions.
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_INTRINSIC_CLASS(UStruct, UField)

public:
	UStruct() = default;
	virtual ~UStruct();

	UStruct* GetSuperStruct() const { return SuperStruct; }
	void SetSuperStruct(UStruct* NewSuperStruct) { SuperStruct = NewSuperStruct; }
	// The struct itself, inline: the common case of a script call.
	bool IsChildOf(const UStruct* SomeBase) const { return this == SomeBase || IsStrictChildOf(SomeBase); }
	// One of its bases.
	bool IsStrictChildOf(const UStruct* SomeBase) const;
	template <class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	int32 GetPropertiesSize() const { return PropertiesSize; }
	int32 GetMinAlignment() const { return MinAlignment; }
	int32 GetStructureSize() const;

	// Searches this structure's properties, then its bases'.
	FProperty* FindPropertyByName(FName InName) const;

	// Takes ownership; properties keep the order they are added in.
	void AddProperty(FProperty* Property);
	// Keeps the order fields are added in; a field already present is not added twice.
	void AddChild(UField* Field);
	// Derives what calls and copies need from the properties, once they are all added.
	void StaticLink(bool bRelinkExistingProperties = false);

	// Own properties in declaration order.
	FField* ChildProperties = nullptr;
	// Own functions, in the order of the generated tables.
	UField* Children = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;

protected:
	virtual void Link() {}

private:
	UStruct* SuperStruct = nullptr;
};
