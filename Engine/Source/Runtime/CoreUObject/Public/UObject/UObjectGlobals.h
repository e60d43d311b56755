#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;
class UClass;
class UPackage;

// What StaticConstructObject_Internal makes: an object of Class named Name inside Outer.
struct COREUOBJECT_API FStaticConstructObjectParameters
{
	explicit FStaticConstructObjectParameters(const UClass* InClass) : Class(InClass) {}

	const UClass* Class = nullptr;
	UObject* Outer = nullptr;
	// NAME_None: "<ClassName>_<N>", the first free N of the class's counter.
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	// Where the property values come from; the class default object when null.
	UObject* Template = nullptr;
};

// Allocates zeroed storage, runs the class's constructor, initialises the reflected properties
// from the template and calls PostInitProperties. A name already taken under the outer is refused:
// the error is logged and the result is null, as it is for an abstract class, a missing class or
// an outer that the class may not live in.
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

// StaticConstructObject_Internal for NewObject<T>: refuses, with an error, a class that is not T or a child of it.
COREUOBJECT_API UObject* StaticConstructObjectOfBase(const UClass* RequiredBase, const FStaticConstructObjectParameters& Params);

COREUOBJECT_API UPackage* GetTransientPackage();
COREUOBJECT_API UObject* GetTransientPackageAsObject();
// Finds or creates the top-level package of that name ("/Game/Maps/Level"); null makes "/Temp/Untitled_<N>".
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);

// Class->GetDefaultObject(), for code that sees UClass only declared.
COREUOBJECT_API UObject* GetDefaultObjectOfClass(const UClass* Class);

COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None);

// Finds an object of Class (or a child) by name inside Outer; "A.B" and "A:B" name nested objects.
// A null outer takes a full path: "/Script/Kelvoda.KelWeatherPredictor".
COREUOBJECT_API UObject* StaticFindObject(const UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(const UClass* Class, UObject* InOuter, FName InName, bool bExactClass = false);
// The first object of Class with that short name, wherever it lives.
COREUOBJECT_API UObject* StaticFindFirstObject(const UClass* Class, const TCHAR* Name);

// Finds the object, else asks the Engine module's loader (see SetLoadObjectHook); null with an error when neither has it.
COREUOBJECT_API UObject* StaticLoadObject(const UClass* Class, UObject* InOuter, const TCHAR* Name);
COREUOBJECT_API UClass* StaticLoadClass(const UClass* BaseClass, UObject* InOuter, const TCHAR* Name);

// The Engine module loads content; until it installs its loader only objects already in memory are found.
using FLoadObjectHook = TFunction<UObject*(const FString& ObjectPath)>;
COREUOBJECT_API void SetLoadObjectHook(FLoadObjectHook Hook);
COREUOBJECT_API UObject* CallLoadObjectHook(const FString& ObjectPath);

template <class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr)
{
	FStaticConstructObjectParameters Params(Class ? Class : T::StaticClass());
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	return static_cast<T*>(StaticConstructObjectOfBase(T::StaticClass(), Params));
}

template <class T>
T* NewObject(UObject* Outer = GetTransientPackageAsObject(), FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags,
             UObject* Template = nullptr)
{
	return NewObject<T>(Outer, T::StaticClass(), Name, Flags, Template);
}

template <class T>
T* FindObject(UObject* Outer, const TCHAR* Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name, bExactClass));
}

template <class T>
T* FindObjectFast(UObject* Outer, FName Name, bool bExactClass = false)
{
	return static_cast<T*>(StaticFindObjectFast(T::StaticClass(), Outer, Name, bExactClass));
}

template <class T>
T* FindFirstObject(const TCHAR* Name)
{
	return static_cast<T*>(StaticFindFirstObject(T::StaticClass(), Name));
}

template <class T>
T* LoadObject(UObject* Outer, const TCHAR* Name)
{
	return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Name));
}

template <class T>
UClass* LoadClass(UObject* Outer, const TCHAR* Name)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name);
}

template <class T>
UClass* StaticClass()
{
	return T::StaticClass();
}

template <class T>
const T* GetDefault()
{
	return static_cast<const T*>(T::StaticClass()->GetDefaultObject());
}

template <class T>
T* GetMutableDefault()
{
	return static_cast<T*>(T::StaticClass()->GetDefaultObject());
}

// The class default object of Class viewed as T; Class must be T or a child of it.
template <class T>
const T* GetDefault(const UClass* Class)
{
	return static_cast<const T*>(GetDefaultObjectOfClass(Class));
}
