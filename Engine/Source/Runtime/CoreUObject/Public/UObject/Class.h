#pragma once

#include "UObject/ObjectCore.h"
#include "UObject/UField.h"
#include "UObject/Struct.h"
#include "UObject/ScriptStruct.h"
#include "UObject/Enum.h"
#include "UObject/Function.h"
#include "UObject/DelegateFunction.h"
#include "UObject/Package.h"
#include "UObject/CodeGen.h"

namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper
	};
}

struct FNativeFunctionLookup
{
	FName Name;
	FNativeFuncPtr Pointer;
};

// A reflected class. GetFName is the reflected name ("KelWeatherPredictor"), without the C++ prefix.
class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_INTRINSIC_CLASS(UClass, UStruct)

public:
	using ClassConstructorType = void (*)(const FObjectInitializer&);
	using ClassAddReferencedObjectsType = void (*)(UObject*, FReferenceCollector&);

	UClass() = default;

	UClass* GetSuperClass() const;
	bool HasAnyClassFlags(EClassFlags Flags) const { return (uint32(ClassFlags) & uint32(Flags)) != 0; }
	bool HasAllClassFlags(EClassFlags Flags) const { return (uint32(ClassFlags) & uint32(Flags)) == uint32(Flags); }
	// "A" for actors, "U" for other objects.
	const TCHAR* GetPrefixCPP() const;

	// Made on first use, after the base's: "Default__<Name>", flagged RF_ClassDefaultObject | RF_Public.
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template <class T>
	T* GetDefaultObject() const
	{
		return static_cast<T*>(GetDefaultObject());
	}
	FName GetDefaultObjectName() const;

	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	void AddFunctionToFunctionMap(UFunction* Function, FName FunctionName);
	// Adds or replaces the entry point; a function of that name already made picks it up.
	void AddNativeFunction(const ANSICHAR* InName, FNativeFuncPtr InPointer);
	FNativeFuncPtr FindNativeFunction(FName InName) const;
	// Runs the generated registration of the native functions, once.
	void RegisterNatives();

	ClassConstructorType ClassConstructor = nullptr;
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	void (*ClassRegisterNativesFunc)() = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
	// The counter behind unique object names of this class.
	int32 ClassUnique = 0;
	// In the order registered.
	TArray<FNativeFunctionLookup> NativeFunctionLookupTable;

private:
	mutable UObject* ClassDefaultObject = nullptr;
	mutable bool bCreatingDefaultObject = false;
	bool bNativesRegistered = false;
	TMap<FName, UFunction*> FuncMap;
};

#include "UObject/FieldIterator.h"
#include "UObject/UnrealType.h"
