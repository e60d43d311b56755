#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include "UObject/ObjectMacros.h"

#include <atomic>

class UObject;
class UClass;
class UPackage;
class FObjectInitializer;

// The part of every object that the object system itself keeps: identity, place and flags.
// The constructor takes them from the construction in progress on this thread, so classes
// with a default constructor never pass them along.
class COREUOBJECT_API UObjectBase
{
public:
	UObjectBase(const UObjectBase&) = delete;
	UObjectBase& operator=(const UObjectBase&) = delete;

	FName GetFName() const { return NamePrivate; }
	UObject* GetOuter() const { return OuterPrivate; }
	UClass* GetClass() const { return ClassPrivate; }
	EObjectFlags GetFlags() const { return ObjectFlags; }
	// The object's slot in the global object array; with the slot's serial number it is what weak pointers keep.
	int32 GetUniqueID() const { return InternalIndex; }
	int32 GetInternalIndex() const { return InternalIndex; }

	bool IsValidLowLevel() const;

protected:
	UObjectBase();
	explicit UObjectBase(const FObjectInitializer& Initializer);
	// The vtable-only form: an object that is never registered.
	struct FNoRegistration
	{
	};
	explicit UObjectBase(FNoRegistration);
	virtual ~UObjectBase();

	void SetFlagsTo(EObjectFlags NewFlags) { ObjectFlags = NewFlags; }

private:
	friend struct FObjectSystemAccess;

	void InitFrom(const FObjectInitializer& Initializer);

	EObjectFlags ObjectFlags = RF_NoFlags;
	int32 InternalIndex = INDEX_NONE;
	// The slot's Garbage and Unreachable flags, kept here as well: a validity check then reads only
	// the object, not a second, scattered slot of the object array.
	std::atomic<uint32> LivenessFlags{0};
	UClass* ClassPrivate = nullptr;
	FName NamePrivate;
	UObject* OuterPrivate = nullptr;
};
