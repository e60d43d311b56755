#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

// The class of a field (FIntProperty, FStructProperty, ...): its name, its base and the cast
// flags of itself and every base. One per field class, made on first use and never destroyed;
// a field's casts and IsA tests are bit tests on these flags.
class COREUOBJECT_API FFieldClass
{
public:
	FFieldClass(const TCHAR* InName, EClassCastFlags InId, EClassCastFlags InCastFlags, FFieldClass* InSuperClass);
	FFieldClass(const FFieldClass&) = delete;
	FFieldClass& operator=(const FFieldClass&) = delete;

	// "IntProperty", without the C++ prefix.
	FName GetFName() const { return Name; }
	FString GetName() const { return Name.ToString(); }
	FFieldClass* GetSuperClass() const { return SuperClass; }
	// The bit of this class alone; CASTCLASS_None for the root, FField.
	EClassCastFlags GetId() const { return Id; }
	EClassCastFlags GetCastFlags() const { return CastFlags; }
	bool HasAnyCastFlags(EClassCastFlags Flags) const { return (CastFlags & Flags) != 0; }
	bool HasAllCastFlags(EClassCastFlags Flags) const { return (CastFlags & Flags) == Flags; }
	// Every class is a child of the root, whose bit is none.
	bool IsChildOf(const FFieldClass* InClass) const { return InClass && HasAllCastFlags(InClass->Id); }

private:
	FName Name;
	EClassCastFlags Id;
	EClassCastFlags CastFlags;
	FFieldClass* SuperClass;
};

// In a field class's body: its base, its cast flag and the class object that carries them.
#define DECLARE_FIELD(TClass, TSuperClass, TStaticFlags)                                                                                   \
public:                                                                                                                                    \
	using Super = TSuperClass;                                                                                                             \
	using ThisClass = TClass;                                                                                                              \
	static FFieldClass* StaticClass();                                                                                                     \
	static constexpr EClassCastFlags StaticClassCastFlagsPrivate()                                                                         \
	{                                                                                                                                      \
		return TStaticFlags;                                                                                                               \
	}                                                                                                                                      \
	static constexpr EClassCastFlags StaticClassCastFlags()                                                                                \
	{                                                                                                                                      \
		return TStaticFlags | Super::StaticClassCastFlags();                                                                               \
	}                                                                                                                                      \
	FFieldClass* GetClass() const override                                                                                                 \
	{                                                                                                                                      \
		return StaticClass();                                                                                                              \
	}

// In the field class's source, once.
#define IMPLEMENT_FIELD(TClass)                                                                                                            \
	FFieldClass* TClass::StaticClass()                                                                                                     \
	{                                                                                                                                      \
		static FFieldClass Class(&TEXT(#TClass)[1], TClass::StaticClassCastFlagsPrivate(), TClass::StaticClassCastFlags(),                 \
		                         TClass::Super::StaticClass());                                                                            \
		return &Class;                                                                                                                     \
	}
