// The classes of the object system itself, registered by hand under /Script/CoreUObject through
// the same entry points the header tool's code uses. The package is the module's generated one.

#include "UObject/Class.h"
#include "UObject/CodeGen.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/Package.h"

namespace
{
	using namespace UE::CodeGen;

	// Creates the class for T on the first call and then returns the stored one. The static table
	// is separate for each T and keeps the arguments of the first call, so each T should be
	// requested from one place, its StaticClass.
	template <class T>
	UClass* IntrinsicStaticClass(UClass*& Storage, const TCHAR* Name, EClassFlags OwnFlags, UClass* (*SuperClassFunc)(),
	                             const TCHAR* ConfigName)
	{
		if (!Storage)
		{
			static const FClassIntrinsics Intrinsics = {
			    TEXT("/Script/CoreUObject"),
			    Name,
			    uint32(sizeof(T)),
			    uint32(alignof(T)),
			    OwnFlags | CLASS_Native | CLASS_Intrinsic,
			    ConfigName,
			    &ConstructObject<T>,
			    &ConstructForVTable<T>,
			    &T::AddReferencedObjects,
			    SuperClassFunc,
			    nullptr,
			    nullptr,
			};
			// The result is dropped because Storage is filled by the call, and early: a nested
			// StaticClass call already finds the pointer there.
			GetPrivateStaticClass(Storage, Intrinsics);
		}
		return Storage;
	}

	// Second stage for an intrinsic class. The table has no properties or functions, so
	// ConstructUClass just registers natives, if there are some, and marks the class constructed.
	template <class T>
	UClass* ConstructIntrinsicClass()
	{
		static UClass* Class = nullptr;
		if (!Class)
		{
			static const FClassParams Params = {&T::StaticClass, nullptr, 0, nullptr, 0};
			ConstructUClass(Class, Params);
		}
		return Class;
	}
}

// The root of the hierarchy. It has no super, so it becomes its own within class, and its config
// name Engine passes down to the classes here that give none.
UClass* UObject::StaticClass()
{
	static UClass* Class = nullptr;
	return IntrinsicStaticClass<UObject>(Class, TEXT("Object"), CLASS_None, nullptr, TEXT("Engine"));
}

// The one class in this group marked abstract.
UClass* UField::StaticClass()
{
	static UClass* Class = nullptr;
	return IntrinsicStaticClass<UField>(Class, TEXT("Field"), CLASS_Abstract, &UObject::StaticClass, nullptr);
}

UClass* UStruct::StaticClass()
{
	static UClass* Class = nullptr;
	return IntrinsicStaticClass<UStruct>(Class, TEXT("Struct"), CLASS_None, &UField::StaticClass, nullptr);
}

UClass* UScriptStruct::StaticClass()
{
	static UClass* Class = nullptr;
	return IntrinsicStaticClass<UScriptStruct>(Class, TEXT("ScriptStruct"), CLASS_None, &UStruct::StaticClass, nullptr);
}

// Sits under UField and not UStruct, as it holds names and values instead of properties.
UClass* UEnum::StaticClass()
{
	static UClass* Class = nullptr;
	return IntrinsicStaticClass<UEnum>(Class, TEXT("Enum"), CLASS_None, &UField::StaticClass, nullptr);
}

// Derives from UStruct because its parameters are kept as properties.
UClass* UFunction::StaticClass()
{
	static UClass* Class = nullptr;
	return IntrinsicStaticClass<UFunction>(Class, TEXT("Function"), CLASS_None, &UStruct::StaticClass, nullptr);
}

// ConstructUFunction picks this class for functions flagged FUNC_Delegate.
UClass* UDelegateFunction::StaticClass()
{
	static UClass* Class = nullptr;
	return IntrinsicStaticClass<UDelegateFunction>(Class, TEXT("DelegateFunction"), CLASS_None, &UFunction::StaticClass, nullptr);
}

// Closes a circle: creating UObject's class asks for this one, whose supers lead through UStruct
// and UField back to UObject. That last call returns the pointer already stored, so the recursion
// ends.
UClass* UClass::StaticClass()
{
	static UClass* Class = nullptr;
	return IntrinsicStaticClass<UClass>(Class, TEXT("Class"), CLASS_None, &UStruct::StaticClass, nullptr);
}

UClass* UPackage::StaticClass()
{
	static UClass* Class = nullptr;
	return IntrinsicStaticClass<UPackage>(Class, TEXT("Package"), CLASS_None, &UObject::StaticClass, nullptr);
}

// Each class is listed after its base, and the list is registered in this order.
static constexpr UE::CodeGen::FClassRegistration GCoreUObjectClasses[] = {
    {&ConstructIntrinsicClass<UObject>, TEXT("Object")},
    {&ConstructIntrinsicClass<UField>, TEXT("Field")},
    {&ConstructIntrinsicClass<UStruct>, TEXT("Struct")},
    {&ConstructIntrinsicClass<UScriptStruct>, TEXT("ScriptStruct")},
    {&ConstructIntrinsicClass<UEnum>, TEXT("Enum")},
    {&ConstructIntrinsicClass<UFunction>, TEXT("Function")},
    {&ConstructIntrinsicClass<UDelegateFunction>, TEXT("DelegateFunction")},
    {&ConstructIntrinsicClass<UClass>, TEXT("Class")},
    {&ConstructIntrinsicClass<UPackage>, TEXT("Package")},
};

// The constructor runs during static initialization and only records the list. The null entries
// stand for no structs and no enums.
static const UE::CodeGen::FRegisterCompiledInInfo GCoreUObjectClassesRegistration({
    TEXT("/Script/CoreUObject"),
    TEXT("Object.h"),
    GCoreUObjectClasses,
    UE_ARRAY_COUNT(GCoreUObjectClasses),
    nullptr,
    0,
    nullptr,
    0,
});
