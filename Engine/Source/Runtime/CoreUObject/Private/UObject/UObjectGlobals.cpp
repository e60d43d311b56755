/*
 * Creates objects. A request is checked against its class, its name is settled, zeroed memory is
 * allocated, and the class constructor runs on that memory through an object initializer, which
 * then finishes the object. StaticConstructObject_Internal first picks the archetype,
 * StaticConstructObjectOfBase puts a base-class check in front of it, and
 * ConstructCompiledInObject passes no archetype and treats failure as fatal. A refused request is
 * logged and gives null.
 */
#include "UObject/UObjectGlobals.h"

#include "CoreUObjectLog.h"
#include "Misc/ScopeLock.h"
#include "ObjectSystemAccess.h"
#include "UObjectHashTables.h"
#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/Package.h"

#include <cstring>
#include <new>

void* AllocateObjectMemory(int32 Size, int32 Alignment)
{
	// Smaller alignments are raised to that of max_align_t: where that is 16, a request for 8 gets
	// 16 and a request for 64 stays 64. FreeObjectMemory repeats this sum, so it must be given the
	// same Alignment for the aligned delete to match.
	const std::size_t Align = std::size_t(Alignment > int32(alignof(std::max_align_t)) ? Alignment : int32(alignof(std::max_align_t)));
	void* Memory = ::operator new(std::size_t(Size), std::align_val_t(Align));
	// Fields that no constructor writes start as zero bytes instead of whatever the heap held.
	std::memset(Memory, 0, std::size_t(Size));
	return Memory;
}

void FreeObjectMemory(void* Memory, int32 Alignment)
{
	const std::size_t Align = std::size_t(Alignment > int32(alignof(std::max_align_t)) ? Alignment : int32(alignof(std::max_align_t)));
	::operator delete(Memory, std::align_val_t(Align));
}

static bool CanConstruct(const FStaticConstructObjectParameters& Params)
{
	const UClass* Class = Params.Class;
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("StaticConstructObject: no class given for '%s'"), *Params.Name.ToString());
		return false;
	}
	if (!Class->ClassConstructor)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("StaticConstructObject: class %s has no constructor"), *Class->GetName());
		return false;
	}
	// The default object is exempt, so an abstract class can still have one.
	if (Class->HasAnyClassFlags(CLASS_Abstract) && !(Params.SetFlags & RF_ClassDefaultObject))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("StaticConstructObject: class %s is abstract; cannot create '%s'"), *Class->GetName(), *Params.Name.ToString());
		return false;
	}
	if (!Params.Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("StaticConstructObject: '%s' of class %s needs an outer; only packages stand alone"), *Params.Name.ToString(),
		       *Class->GetName());
		return false;
	}
	// A class default object lives in the class's package whatever the class may live in.
	if (Params.Outer && Class->ClassWithin && !(Params.SetFlags & RF_ClassDefaultObject) && !Params.Outer->IsA(Class->ClassWithin))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("StaticConstructObject: objects of class %s must live in a %s, not in %s"), *Class->GetName(),
		       *Class->ClassWithin->GetName(), *Params.Outer->GetFullName());
		return false;
	}
	return true;
}

// On success Params.Name is never None: an empty name is replaced by a generated one. A given name
// must be free under the outer, whatever the class of the object that holds it.
static bool ResolveName(FStaticConstructObjectParameters& Params)
{
	FScopeLock Guard(&FUObjectHashTables::Get().GetLock());
	if (Params.Name.IsNone())
	{
		Params.Name = MakeUniqueObjectName(Params.Outer, Params.Class);
		return true;
	}
	if (UObjectBase* Existing = FUObjectHashTables::Get().FindInOuter(Params.Outer, Params.Name))
	{
		// The engine would replace the object in place; refusing keeps every pointer to it valid.
		UE_LOG(LogUObjectGlobals, Error, TEXT("StaticConstructObject: %s already exists; not creating another %s of that name"),
		       *static_cast<UObject*>(Existing)->GetFullName(), *Params.Class->GetName());
		return false;
	}
	return true;
}

// Archetype may be null. The checks run here as well as in StaticConstructObject_Internal because
// ConstructCompiledInObject calls this directly.
UObject* StaticConstructObjectWithArchetype(const FStaticConstructObjectParameters& InParams, UObject* Archetype)
{
	if (!CanConstruct(InParams))
	{
		return nullptr;
	}
	// A copy, since ResolveName may write a generated name into it.
	FStaticConstructObjectParameters Params = InParams;
	if (!ResolveName(Params))
	{
		return nullptr;
	}
	void* Memory = AllocateObjectMemory(Params.Class->GetPropertiesSize(), Params.Class->GetMinAlignment());
	FObjectInitializer Initializer(Memory, Params, Archetype);
	// The UObjectBase constructor compares the initializer's memory with its own address and
	// registers the object from it, so the initializer has to exist first. PostConstructInit waits
	// until the most derived constructor has returned.
	Params.Class->ClassConstructor(Initializer);
	Initializer.PostConstructInit();
	return Initializer.GetObj();
}

static UObject* ResolveArchetype(const FStaticConstructObjectParameters& Params)
{
	if (Params.SetFlags & RF_ClassDefaultObject)
	{
		// The default object is what is being made, so GetDefaultObject below would ask for the
		// very object under construction.
		return nullptr;
	}
	if (Params.Template)
	{
		if (Params.Template->IsA(Params.Class))
		{
			return Params.Template;
		}
		UE_LOG(LogUObjectGlobals, Error, TEXT("StaticConstructObject: template %s is not a %s; using the class defaults"),
		       *Params.Template->GetFullName(), *Params.Class->GetName());
	}
	return Params.Class->GetDefaultObject();
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	// Needed before ResolveArchetype, which dereferences Params.Class; the same check inside
	// StaticConstructObjectWithArchetype would come too late.
	if (!CanConstruct(Params))
	{
		return nullptr;
	}
	return StaticConstructObjectWithArchetype(Params, ResolveArchetype(Params));
}

UObject* StaticConstructObjectOfBase(const UClass* RequiredBase, const FStaticConstructObjectParameters& Params)
{
	// A null class is let through, so that CanConstruct reports it.
	if (Params.Class && RequiredBase && !Params.Class->IsChildOf(RequiredBase))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject<%s>: class %s is not a %s"), *RequiredBase->GetName(), *Params.Class->GetName(),
		       *RequiredBase->GetName());
		return nullptr;
	}
	return StaticConstructObject_Internal(Params);
}

UObject* ConstructCompiledInObject(UClass* Class, UObject* Outer, FName Name)
{
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = RF_Public | RF_Standalone | RF_MarkAsNative | RF_MarkAsRootSet;
	// Going past ResolveArchetype means that this call does not ask for the class's default
	// object.
	UObject* Object = StaticConstructObjectWithArchetype(Params, nullptr);
	checkf(Object, TEXT("Could not make the compiled-in %s %s in %s"), *Class->GetName(), *Name.ToString(),
	       Outer ? *Outer->GetPathName() : TEXT("no package"));
	return Object;
}

// Class must not be null even when BaseName is given, as it holds the counter. With base Door and
// the counter at 3, Door_3 is tried first; if it is taken, Door_4 is returned and the counter is
// left at 5. All base names and outers share the counter, so numbers may skip.
FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName)
{
	const FString Base = BaseName.IsNone() ? Class->GetName() : BaseName.ToString();
	// Guards the plain integer counter as well as the lookups.
	FScopeLock Guard(&FUObjectHashTables::Get().GetLock());
	UClass* MutableClass = const_cast<UClass*>(Class);
	for (;;)
	{
		const FName Candidate(FString::Printf(TEXT("%s_%d"), *Base, MutableClass->ClassUnique++));
		if (!FUObjectHashTables::Get().FindInOuter(Outer, Candidate))
		{
			return Candidate;
		}
	}
}

UObject* GetDefaultObjectOfClass(const UClass* Class)
{
	return Class ? Class->GetDefaultObject() : nullptr;
}
