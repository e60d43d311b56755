/*
 * Implements the run-time side of a class: its default object, its function map and its table of
 * native entry points. Natives are registered by name once for each class, and function objects
 * take their entry points from that table. Lookups by function name walk up the super classes,
 * while native lookups stay within the class itself.
 */
#include "UObject/Class.h"

#include "CoreUObjectLog.h"
#include "ObjectSystemAccess.h"
#include "UObject/UnrealType.h"

UClass* UClass::GetSuperClass() const
{
	return static_cast<UClass*>(GetSuperStruct());
}

// Gives A to Actor and whatever derives from it, U to the rest. Name and package must both match,
// so a class called Actor in another package still gets U.
const TCHAR* UClass::GetPrefixCPP() const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		const UPackage* Package = Class->GetPackage();
		if (Class->GetFName() == FName(TEXT("Actor")) && Package && Package->GetFName() == FName(TEXT("/Script/Engine")))
		{
			return TEXT("A");
		}
	}
	return TEXT("U");
}

FName UClass::GetDefaultObjectName() const
{
	return FName(FString::Printf(TEXT("Default__%s"), *GetName()));
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	// While the default object is being built, a nested request gets the pointer as it stands,
	// possibly null, instead of starting a second construction.
	if (ClassDefaultObject || !bCreateIfNeeded || bCreatingDefaultObject)
	{
		return ClassDefaultObject;
	}
	bCreatingDefaultObject = true;
	// The super's default object is requested first, so parents are built before their children.
	if (const UClass* Super = GetSuperClass())
	{
		Super->GetDefaultObject();
	}
	FStaticConstructObjectParameters Params(this);
	Params.Outer = GetOuter();
	Params.Name = GetDefaultObjectName();
	Params.SetFlags = RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject;
	ClassDefaultObject = StaticConstructObjectWithArchetype(Params, nullptr);
	// Cleared on failure too, so a later call can try again.
	bCreatingDefaultObject = false;
	UE_CLOG(!ClassDefaultObject, LogClass, Error, TEXT("%s: could not create the class default object"), *GetPathName());
	return ClassDefaultObject;
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	// The nearest class wins: a function in a derived class hides one of the same name in its
	// supers.
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (UFunction* const* Found = Class->FuncMap.Find(InName))
		{
			return *Found;
		}
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			break;
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FunctionName)
{
	FuncMap.Add(FunctionName, Function);
}

void UClass::AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer)
{
	const FName Name(InName);
	bool bReplaced = false;
	for (FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
	{
		// Registering a name again replaces its pointer, so the table keeps one entry per name.
		if (Entry.Name == Name)
		{
			Entry.Pointer = InPointer;
			bReplaced = true;
		}
	}
	if (!bReplaced)
	{
		NativeFunctionLookupTable.Add(FNativeFunctionLookup{Name, InPointer});
	}
	// A function object that already exists is updated here; one built later reads the table when
	// it is linked to its class.
	if (UFunction* const* Existing = FuncMap.Find(Name))
	{
		(*Existing)->SetNativeFunc(InPointer);
	}
}

FNativeFuncPtr UClass::FindNativeFunction(FName InName) const
{
	for (const FNativeFunctionLookup& Entry : NativeFunctionLookupTable)
	{
		if (Entry.Name == InName)
		{
			return Entry.Pointer;
		}
	}
	return nullptr;
}

void UClass::RegisterNatives()
{
	if (bNativesRegistered)
	{
		return;
	}
	// Set before the call, so a nested call returns at once.
	bNativesRegistered = true;
	if (ClassRegisterNativesFunc)
	{
		ClassRegisterNativesFunc();
	}
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* Pairs, int32 NumPairs)
{
	checkf(Class, TEXT("FNativeFunctionRegistrar::RegisterFunctions: no class"));
	for (int32 Index = 0; Index < NumPairs; ++Index)
	{
		Class->AddNativeFunction(Pairs[Index].NameUTF8, Pairs[Index].Pointer);
	}
}
