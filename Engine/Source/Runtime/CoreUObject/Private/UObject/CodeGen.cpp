/*
 * Builds the reflection objects for compiled-in types from static parameter tables. Static
 * registration objects only append records to two lists; ProcessNewlyLoadedUObjects later walks
 * the lists and runs the registered functions, then creates the class default objects. A class is
 * made in two stages: GetPrivateStaticClass allocates and links it, and ConstructUClass adds its
 * properties and functions. Builders hand out the new object before filling it, because tables may
 * refer back to it.
 */
#include "UObject/CodeGen.h"

#include "CoreUObjectLog.h"
#include "ObjectSystemAccess.h"
#include "PropertyFactory.h"
#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/UnrealType.h"

#include <new>

namespace UE::CodeGen
{
	static UClass* AllocateClassObject(const FClassIntrinsics& Intrinsics)
	{
		// The class object is built by hand in raw memory, since the usual construction needs a
		// class to construct from, and UClass may not be ready yet.
		void* Memory = AllocateObjectMemory(int32(sizeof(UClass)), int32(alignof(UClass)));
		// The class of a class is UClass, which may itself be on its way: it is set below.
		FStaticConstructObjectParameters Params(nullptr);
		Params.Name = FName(Intrinsics.Name);
		Params.SetFlags = RF_Public | RF_Standalone | RF_MarkAsNative | RF_MarkAsRootSet;
		FObjectInitializer Initializer(Memory, Params, nullptr);
		::new (Memory) UClass;
		UClass* Class = static_cast<UClass*>(Initializer.GetObj());
		Class->ClearFlags(RF_NeedInitialization);
		return Class;
	}

	// Everything that needs only this class, before anything that may come back to it.
	static void FillIntrinsics(UClass* Class, const FClassIntrinsics& Intrinsics)
	{
		Class->ClassConstructor = Intrinsics.ClassConstructor;
		Class->ClassAddReferencedObjects = Intrinsics.AddReferencedObjects;
		Class->ClassRegisterNativesFunc = Intrinsics.RegisterNativeFunc;
		// Plain assignment, so this must run before LinkSuperAndWithin, which adds the inherited
		// flags to it.
		Class->ClassFlags = Intrinsics.OwnClassFlags;
		Class->PropertiesSize = int32(Intrinsics.Size);
		Class->MinAlignment = int32(Intrinsics.Alignment);
		// With no config name the field is left for LinkSuperAndWithin to fill from the super.
		if (Intrinsics.ConfigName)
		{
			Class->ClassConfigName = FName(Intrinsics.ConfigName);
		}
	}

	static void LinkSuperAndWithin(UClass* Class, const FClassIntrinsics& Intrinsics)
	{
		// This call may create the super class, and through it a whole chain of supers, before it
		// returns.
		UClass* Super = Intrinsics.SuperClassFunc ? Intrinsics.SuperClassFunc() : nullptr;
		if (Super)
		{
			Class->SetSuperStruct(Super);
			// Just the flags in CLASS_ScriptInherit pass down; the super's other flags stay with
			// it.
			Class->ClassFlags |= Super->ClassFlags & CLASS_ScriptInherit;
			if (!Intrinsics.ConfigName)
			{
				Class->ClassConfigName = Super->ClassConfigName;
			}
		}
		if (Intrinsics.WithinClassFunc)
		{
			Class->ClassWithin = Intrinsics.WithinClassFunc();
		}
		else
		{
			// Without a within class of its own, a class takes its super's; a root class is its
			// own.
			Class->ClassWithin = Super ? Super->ClassWithin : Class;
		}
	}

	// Returns the class for this storage, creating it on the first call. The result has its links,
	// size and flags but no properties or functions, which are left to ConstructUClass. A caller
	// reached from within the creation may see it before even the links are set.
	UClass* GetPrivateStaticClass(UClass*& Storage, const FClassIntrinsics& Intrinsics)
	{
		if (Storage)
		{
			return Storage;
		}
		UClass* Class = AllocateClassObject(Intrinsics);
		// Published first: the links below may lead back here (UObject's class is UClass, whose base is UObject's).
		Storage = Class;
		FillIntrinsics(Class, Intrinsics);
		LinkSuperAndWithin(Class, Intrinsics);
		// For UClass itself this call finds the storage already filled and makes the class its own
		// class.
		FObjectSystemAccess::SetClass(Class, UClass::StaticClass());
		FObjectSystemAccess::SetOuter(Class, FindOrCreateScriptPackage(Intrinsics.PackageName));
		return Class;
	}

	static void AddProperties(UStruct* Owner, const FPropertyParams* const* Properties, int32 NumProperties)
	{
		for (int32 Index = 0; Index < NumProperties; ++Index)
		{
			Owner->AddProperty(NewPropertyFromParams(Owner, *Properties[Index]));
		}
	}

	// Completes a class that GetPrivateStaticClass has allocated. Repeated calls are cheap: once
	// CLASS_Constructed is set, they only store the pointer and return.
	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		UClass* Class = Params.ClassNoRegisterFunc();
		OutClass = Class;
		if (Class->HasAnyClassFlags(CLASS_Constructed))
		{
			return;
		}
		// Entry points go in before the functions are created, because LinkToOwnerClass looks them
		// up by name.
		Class->RegisterNatives();
		AddProperties(Class, Params.Properties, Params.NumProperties);
		for (int32 Index = 0; Index < Params.NumFunctions; ++Index)
		{
			// ConstructUFunction attaches the function to its owner by itself, so here the result
			// is only checked against this class.
			UFunction* Function = Params.Functions[Index].CreateFunc();
			checkf(Function && Function->GetOuter() == Class, TEXT("ConstructUClass %s: function %hs belongs to another class"),
			       *Class->GetName(), Params.Functions[Index].Name);
		}
		// Set last, so the flag means that the properties and functions are in place.
		Class->ClassFlags |= CLASS_Constructed;
	}

	static void LinkToOwnerClass(UFunction* Function, UClass* Owner)
	{
		// A function can be built before ConstructUClass has reached its class, so the natives are
		// registered here as well. The second call does nothing.
		Owner->RegisterNatives();
		// The name must match the registered one. A function without FUNC_Native may stay without
		// an entry point and logs no error.
		Function->Func = Owner->FindNativeFunction(Function->GetFName());
		UE_CLOG(!Function->Func && Function->HasAnyFunctionFlags(FUNC_Native), LogClass, Error,
		        TEXT("%s: native function without a registered entry point"), *Function->GetPathName());
		Owner->AddChild(Function);
		Owner->AddFunctionToFunctionMap(Function, Function->GetFName());
	}

	void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
	{
		UClass* Owner = Params.OwnerClassFunc ? Params.OwnerClassFunc() : nullptr;
		// An owning class takes precedence over the package. Without an owner the package becomes
		// the outer, and the function is put in no class's function map.
		UObject* Outer = Owner ? static_cast<UObject*>(Owner) : (Params.PackageFunc ? Params.PackageFunc() : nullptr);
		checkf(Outer, TEXT("ConstructUFunction %hs: neither an owning class nor a package"), Params.Name);
		// FUNC_Delegate marks a signature, which describes the parameters of a delegate and gets
		// its own class.
		const bool bIsSignature = (Params.FunctionFlags & FUNC_Delegate) != 0;
		UClass* FunctionClass = bIsSignature ? UDelegateFunction::StaticClass() : UFunction::StaticClass();
		UFunction* Function = static_cast<UFunction*>(ConstructCompiledInObject(FunctionClass, Outer, FName(Params.Name)));
		OutFunction = Function;
		Function->FunctionFlags = Params.FunctionFlags;
		Function->ParmsSize = uint16(Params.ParmsSize);
		Function->ParmsAlignment = uint16(Params.ParmsAlignment);
		// The parameter block is also the function's struct layout, so size and alignment are
		// recorded in both sets of fields.
		Function->PropertiesSize = Params.ParmsSize;
		Function->MinAlignment = Params.ParmsAlignment;
		AddProperties(Function, Params.Properties, Params.NumProperties);
		// Linked after the last parameter is added and before LinkToOwnerClass makes the function
		// findable by name.
		Function->StaticLink();
		if (Owner)
		{
			LinkToOwnerClass(Function, Owner);
		}
	}

	void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
	{
		UPackage* Package = Params.PackageFunc();
		UScriptStruct* Struct =
		    static_cast<UScriptStruct*>(ConstructCompiledInObject(UScriptStruct::StaticClass(), Package, FName(Params.Name)));
		// Stored before the super and the properties are resolved, since either may ask for this
		// struct again.
		OutStruct = Struct;
		Struct->SetCppStructOps(Params.Ops);
		Struct->StructFlags = Params.StructFlags;
		// The super is set before the struct's own properties are added.
		if (Params.SuperFunc)
		{
			Struct->SetSuperStruct(Params.SuperFunc());
		}
		AddProperties(Struct, Params.Properties, Params.NumProperties);
	}

	void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
	{
		UPackage* Package = Params.PackageFunc();
		UEnum* Enum = static_cast<UEnum*>(ConstructCompiledInObject(UEnum::StaticClass(), Package, FName(Params.Name)));
		OutEnum = Enum;
		Enum->CppType = FString(Params.CppType);
		// Table order is kept, and it matters: UEnum looks for a _MAX entry only in the last
		// place.
		TArray<TPair<FName, int64>> Names;
		for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
		{
			Names.Add(TPair<FName, int64>(FName(Params.Enumerators[Index].Name), Params.Enumerators[Index].Value));
		}
		Enum->SetEnums(MoveTemp(Names), Params.CppForm);
	}

	void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
	{
		UPackage* Package = FindOrCreateScriptPackage(*FString(Params.Name));
		OutPackage = Package;
		Package->SetPackageFlags(Params.PackageFlags);
		// The package must exist before its singletons run, since they may use it as their outer.
		for (int32 Index = 0; Index < Params.NumSingletons; ++Index)
		{
			Params.Singletons[Index]();
		}
	}

	static TArray<FCompiledInRegistration>& MutableRegistrations()
	{
		// A local static is built on first use. Registrations arrive from static constructors in
		// other source files, whose order the language does not fix, so a global array might not
		// exist yet.
		static TArray<FCompiledInRegistration> Registrations;
		return Registrations;
	}

	static TArray<FPackageRegistration>& MutablePackages()
	{
		static TArray<FPackageRegistration> Packages;
		return Packages;
	}

	FRegisterCompiledInInfo::FRegisterCompiledInInfo(const FCompiledInRegistration& Registration)
	{
		// Only the record is kept and nothing is built here. The arrays it points to must stay
		// alive until they are processed.
		MutableRegistrations().Add(Registration);
	}

	FRegisterCompiledInPackage::FRegisterCompiledInPackage(const FPackageRegistration& Registration)
	{
		MutablePackages().Add(Registration);
	}

	const TArray<FCompiledInRegistration>& GetCompiledInRegistrations()
	{
		return MutableRegistrations();
	}

	const TArray<FPackageRegistration>& GetCompiledInPackages()
	{
		return MutablePackages();
	}
}

using namespace UE::CodeGen;

// Both counters tell how many entries at the front of their list are done. With 3 done and 5
// registered, the next round takes entries 3 and 4.
static int32 GNumPackagesProcessed = 0;
static int32 GNumRegistrationsProcessed = 0;

// Registers enums, then structs, then classes, each kind across the whole range, so a class can
// use an enum from a later registration. Entries are indexed afresh at each use, which holds up if
// the list grows during a call.
static void ProcessRegistrations(int32 Begin, int32 End, TArray<UClass*>& OutNewClasses)
{
	const TArray<FCompiledInRegistration>& Registrations = GetCompiledInRegistrations();
	for (int32 Index = Begin; Index < End; ++Index)
	{
		for (int32 Entry = 0; Entry < Registrations[Index].NumEnums; ++Entry)
		{
			Registrations[Index].Enums[Entry].Register();
		}
	}
	for (int32 Index = Begin; Index < End; ++Index)
	{
		for (int32 Entry = 0; Entry < Registrations[Index].NumStructs; ++Entry)
		{
			Registrations[Index].Structs[Entry].Register();
		}
	}
	for (int32 Index = Begin; Index < End; ++Index)
	{
		for (int32 Entry = 0; Entry < Registrations[Index].NumClasses; ++Entry)
		{
			OutNewClasses.Add(Registrations[Index].Classes[Entry].Register());
		}
	}
}

// Can be called again whenever more types have been registered; it takes up where the last call
// ended.
void ProcessNewlyLoadedUObjects()
{
	InstallDelegateObjectHooks();
	// Registering types or building default objects may append further records, so it repeats
	// until both lists are used up.
	while (GNumPackagesProcessed < GetCompiledInPackages().Num() || GNumRegistrationsProcessed < GetCompiledInRegistrations().Num())
	{
		const int32 PackagesEnd = GetCompiledInPackages().Num();
		for (int32 Index = GNumPackagesProcessed; Index < PackagesEnd; ++Index)
		{
			GetCompiledInPackages()[Index].Register();
		}
		GNumPackagesProcessed = PackagesEnd;

		const int32 RegistrationsBegin = GNumRegistrationsProcessed;
		const int32 RegistrationsEnd = GetCompiledInRegistrations().Num();
		// Moved on before the work starts, so a nested call does not take the same range again.
		GNumRegistrationsProcessed = RegistrationsEnd;
		TArray<UClass*> NewClasses;
		ProcessRegistrations(RegistrationsBegin, RegistrationsEnd, NewClasses);
		// Default objects wait until the batch's classes are registered, because their
		// constructors may use other classes of the batch.
		for (UClass* Class : NewClasses)
		{
			Class->GetDefaultObject();
		}
	}
}
