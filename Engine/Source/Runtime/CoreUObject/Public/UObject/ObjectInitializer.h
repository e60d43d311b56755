#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/CodeGen.h"
#include "UObject/UObjectGlobals.h"

#include <new>
#include <type_traits>

class UObject;
class UClass;

// The construction in progress of one object. StaticConstructObject_Internal makes one per object
// and keeps it current on its thread while the class's constructor runs, so UObject's default
// constructor finds its name, outer, class and flags, and CreateDefaultSubobject finds its owner.
class COREUOBJECT_API FObjectInitializer
{
public:
	FObjectInitializer(void* InMemory, const FStaticConstructObjectParameters& Params, UObject* InArchetype);
	~FObjectInitializer();
	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	// The construction in progress on this thread; fatal when there is none.
	static FObjectInitializer& Get();
	static FObjectInitializer* GetCurrent();

	UObject* GetObj() const { return static_cast<UObject*>(Memory); }
	void* GetMemory() const { return Memory; }
	const UClass* GetClass() const { return Class; }
	UObject* GetOuter() const { return Outer; }
	FName GetName() const { return Name; }
	EObjectFlags GetFlags() const { return Flags; }
	// Where InitProperties copies the property values from; null for the first objects of all.
	UObject* GetArchetype() const { return Archetype; }

	template <class T>
	T* CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = T::StaticClass();
		return static_cast<T*>(CreateDefaultSubobject(SubobjectOuter, SubobjectName, ReturnType, ReturnType, true, bTransient));
	}
	template <class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectName, bool bTransient = false) const
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectOuter, SubobjectName, TReturnType::StaticClass(),
		                                                        TClassToConstructByDefault::StaticClass(), true, bTransient));
	}
	// Only the object under construction may own default subobjects; anything else is an error and null.
	UObject* CreateDefaultSubobject(UObject* SubobjectOuter, FName SubobjectName, const UClass* ReturnType,
	                                const UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const;

	// After the constructor: property values from the archetype, then PostInitProperties.
	void PostConstructInit();

private:
	void InitProperties() const;

	void* Memory;
	const UClass* Class;
	UObject* Outer;
	FName Name;
	EObjectFlags Flags;
	UObject* Archetype;
	FObjectInitializer* Previous;
};

namespace UE::CodeGen
{
	template <typename T>
	void ConstructObject(const FObjectInitializer& Initializer)
	{
		void* Memory = Initializer.GetMemory();
		if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
		{
			::new (Memory) T(Initializer);
		}
		else
		{
			// Default-initialisation: members that no constructor writes keep the zeroed storage.
			::new (Memory) T;
		}
	}
}
