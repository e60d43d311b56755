#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Script.h"
#include "UObject/ScriptMacros.h"
#include "UObject/UObjectBase.h"
#include "UObject/VTableHelper.h"
#include "UObject/ObjectPtr.h"
#include "UObject/UObjectGlobals.h"

class UWorld;
class UFunction;
class UPackage;
class FReferenceCollector;

// The base of every reflected object.
//
// Path names: a package's path is its name ("/Game/Maps/Level"). Any other object's path is its
// outer's path, a separator and its name. The separator is ':' when the outer is a top-level
// object (its own outer is a package) and '.' otherwise, so an asset reads
// "/Game/Maps/Level.Level" and what lives inside it "/Game/Maps/Level.Level:PersistentLevel.Actor.Component".
class COREUOBJECT_API UObject : public UObjectBase
{
public:
	using ThisClass = UObject;
	using Super = UObject;
	static UClass* StaticClass();

	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);
	UObject(FVTableHelper& Helper);
	virtual ~UObject();

	FString GetName() const;
	FString GetPathName(const UObject* StopOuter = nullptr) const;
	// "<ClassName> <PathName>"
	FString GetFullName(const UObject* StopOuter = nullptr) const;

	// The outermost object, which is the package for every object but a stray top-level one.
	UPackage* GetPackage() const;
	UPackage* GetOutermost() const { return GetPackage(); }
	UObject* GetOutermostObject() const;
	UObject* GetTypedOuter(const UClass* Target) const;
	template <class T>
	T* GetTypedOuter() const
	{
		return static_cast<T*>(GetTypedOuter(T::StaticClass()));
	}
	bool IsIn(const UObject* SomeOuter) const;
	// Gives the object another name, another outer, or both. A null name keeps the current one if
	// the new outer has no object of that name, else makes a unique one. Refused, with an error
	// and nothing changed, when the name is taken there or the outer is the object or inside it.
	virtual bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr, ERenameFlags Flags = REN_None);

	bool IsA(const UClass* SomeBase) const;
	template <class T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (GetFlags() & FlagsToCheck) == FlagsToCheck; }
	void SetFlags(EObjectFlags NewFlags) { SetFlagsTo(GetFlags() | NewFlags); }
	void ClearFlags(EObjectFlags FlagsToClear) { SetFlagsTo(GetFlags() & ~FlagsToClear); }

	void AddToRoot();
	void RemoveFromRoot();
	bool IsRooted() const;
	// Garbage is destroyed by the next collection whoever still points at it; rooted objects refuse it.
	void MarkAsGarbage();
	void ClearGarbage();
	bool IsUnreachable() const;
	bool IsTemplate(EObjectFlags TemplateTypes = RF_ArchetypeObject | RF_ClassDefaultObject) const;
	bool IsDefaultSubobject() const { return HasAnyFlags(RF_DefaultSubObject); }
	// The object whose property values this one was initialised from: the class default object.
	UObject* GetArchetype() const;

	// The world this object lives in: its outer's, and none for templates.
	virtual UWorld* GetWorld() const;

	virtual void PostInitProperties();
	virtual void PostLoad();
	// Overrides must call the base's; the collector stops with an error when one does not.
	virtual void BeginDestroy();
	virtual bool IsReadyForFinishDestroy();
	virtual void FinishDestroy();
	bool ConditionalBeginDestroy();
	bool ConditionalFinishDestroy();
	bool HasBegunDestroy() const { return HasAnyFlags(RF_BeginDestroyed); }

	// Reports references that no reflected property holds. Overrides call Super's.
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Reads the config properties from the configuration file Filename, by default the branch of
	// the class's config name. A GlobalConfig property is read from the section of the class that
	// declares it, every other one from ConfigClass's (by default the object's class). A key the
	// configuration lacks leaves its property as it is.
	void LoadConfig(UClass* ConfigClass = nullptr, const TCHAR* Filename = nullptr);
	// Writes the config properties that carry all RequiredPropertyFlags to the sections LoadConfig
	// reads, and saves the file. False when there is no configuration or the file cannot be written.
	bool SaveConfig(EPropertyFlags RequiredPropertyFlags = CPF_Config, const TCHAR* Filename = nullptr);

	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;
	// Calls Function with its parameter block; a function of another class is refused with an error.
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// Creates a subobject of this object from its constructor.
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, bTransient));
	}
	template <class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(
		    CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(), TClassToConstructByDefault::StaticClass(), true, bTransient));
	}
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
	                                bool bIsTransient);
	UObject* GetDefaultSubobjectByName(FName ToFind) const;
};

// Not null, not garbage and not being destroyed.
COREUOBJECT_API bool IsValid(const UObject* Test);

// The object's name, or "None" for null.
COREUOBJECT_API FString GetNameSafe(const UObject* Object);

template <typename T>
bool IsValid(const TObjectPtr<T>& Test)
{
	return IsValid(Test.Get());
}
