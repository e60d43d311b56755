/*
 * Supplies the behaviour shared by all UObjects: names and paths, renaming, lifetime flags,
 * archetypes, staged destruction and calls to native functions. Much of it walks the chain of
 * outers, which must end in null, and Rename protects that by refusing cycles. Destruction goes
 * through the Conditional functions, which set a flag, call the overridable step and then check
 * that the base version ran. ProcessEvent checks a call before building the frame that the native
 * function reads its parameters from.
 */
#include "UObject/Object.h"

#include "CoreUObjectLog.h"
#include "Misc/ScopeLock.h"
#include "ObjectSystemAccess.h"
#include "UObjectHashTables.h"
#include "UObject/Class.h"
#include "UObject/ObjectInitializer.h"
#include "UObject/Package.h"

UObject::UObject() {}

UObject::UObject(const FObjectInitializer& ObjectInitializer) : UObjectBase(ObjectInitializer) {}

UObject::UObject(FVTableHelper&) : UObjectBase(FNoRegistration{}) {}

UObject::~UObject() {}

FString UObject::GetName() const
{
	return GetFName().ToString();
}

// True for an object directly inside a package, but not for a package itself. AppendPathName uses
// it to choose the separator.
static bool IsTopLevelAssetOf(const UObject* Object)
{
	const UObject* Outer = Object->GetOuter();
	return Outer && !Object->IsA(UPackage::StaticClass()) && Outer->IsA(UPackage::StaticClass());
}

// Recurses to the outermost object first, so names come out from the outside in. With package
// /Game/Map holding World, then Level, then Actor, the path is /Game/Map.World:Level.Actor; the
// colon follows only the top-level asset. With World as StopOuter it is Level.Actor.
static void AppendPathName(const UObject* Object, const UObject* StopOuter, FString& Out)
{
	const UObject* Outer = Object->GetOuter();
	if (Outer && Outer != StopOuter)
	{
		AppendPathName(Outer, StopOuter, Out);
		Out.AppendChar(IsTopLevelAssetOf(Outer) ? TEXT(':') : TEXT('.'));
	}
	Out.Append(Object->GetName());
}

FString UObject::GetPathName(const UObject* StopOuter) const
{
	if (this == StopOuter)
	{
		return TEXT("None");
	}
	FString Result;
	AppendPathName(this, StopOuter, Result);
	return Result;
}

FString UObject::GetFullName(const UObject* StopOuter) const
{
	const UClass* Class = GetClass();
	return FString::Printf(TEXT("%s %s"), Class ? *Class->GetName() : TEXT("None"), *GetPathName(StopOuter));
}

// An object without an outer is its own outermost object, so the result is never null.
UObject* UObject::GetOutermostObject() const
{
	const UObject* Top = this;
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return const_cast<UObject*>(Top);
}

UPackage* UObject::GetPackage() const
{
	UObject* Top = GetOutermostObject();
	return Top->IsA(UPackage::StaticClass()) ? static_cast<UPackage*>(Top) : nullptr;
}

// The search starts at the outer, so the object itself is never returned, and the nearest match
// wins.
UObject* UObject::GetTypedOuter(const UClass* Target) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer->IsA(Target))
		{
			return Outer;
		}
	}
	return nullptr;
}

bool UObject::IsIn(const UObject* SomeOuter) const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (Outer == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

// A null InName keeps the current name and a null NewOuter keeps the current outer. False means
// nothing was changed. With REN_Test the checks run and true means the rename would be accepted.
bool UObject::Rename(const TCHAR* InName, UObject* NewOuter, ERenameFlags Flags)
{
	UObject* Outer = NewOuter ? NewOuter : GetOuter();
	// Moving A into B while B lies inside A would close a loop, and every walk along GetOuter
	// would then run forever.
	if (Outer == this || (Outer && Outer->IsIn(this)))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Rename: %s cannot live inside itself (%s)"), *GetFullName(), *Outer->GetFullName());
		return false;
	}
	// The lock is held from the lookup to the change, so another thread using it cannot take the
	// name in between.
	FScopeLock Guard(&FUObjectHashTables::Get().GetLock());
	FName Name = InName ? FName(InName) : GetFName();
	if (Name.IsNone())
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Rename: %s cannot be renamed to None"), *GetFullName());
		return false;
	}
	UObjectBase* Existing = FUObjectHashTables::Get().FindInOuter(Outer, Name);
	// A clash is settled with a fresh name only when the caller did not ask for one. An explicit
	// name that is taken makes the call fail below. Clearing Existing lets the new name pass that
	// test.
	if (!InName && Existing && Existing != this)
	{
		Name = MakeUniqueObjectName(Outer, GetClass());
		Existing = nullptr;
	}
	if (Existing && Existing != this)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Rename: %s cannot be renamed to %s: %s already has that name"), *GetFullName(),
		       *Name.ToString(), *static_cast<UObject*>(Existing)->GetFullName());
		return false;
	}
	if (!(Flags & REN_Test))
	{
		FObjectSystemAccess::SetNameAndOuter(this, Name, Outer);
	}
	return true;
}

bool UObject::IsA(const UClass* SomeBase) const
{
	const UClass* Class = GetClass();
	return SomeBase && Class && Class->IsChildOf(SomeBase);
}

void UObject::AddToRoot()
{
	FObjectSystemAccess::GetItem(this)->SetFlags(EInternalObjectFlags::RootSet);
}

void UObject::RemoveFromRoot()
{
	FObjectSystemAccess::GetItem(this)->ClearFlags(EInternalObjectFlags::RootSet);
}

bool UObject::IsRooted() const
{
	return FObjectSystemAccess::HasInternalFlags(this, EInternalObjectFlags::RootSet);
}

// A rooted object is refused and keeps its flags, so RemoveFromRoot has to come first.
void UObject::MarkAsGarbage()
{
	if (IsRooted())
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("MarkAsGarbage: %s is rooted; remove it from the root set first"), *GetFullName());
		return;
	}
	FObjectSystemAccess::SetInternalFlags(this, EInternalObjectFlags::Garbage);
}

void UObject::ClearGarbage()
{
	FObjectSystemAccess::ClearInternalFlags(this, EInternalObjectFlags::Garbage);
}

bool UObject::IsUnreachable() const
{
	return FObjectSystemAccess::HasInternalFlags(this, EInternalObjectFlags::Unreachable);
}

// Checks the object and then its outers, so a subobject inside a class default object counts as a
// template without carrying the flag itself.
bool UObject::IsTemplate(EObjectFlags TemplateTypes) const
{
	for (const UObject* Test = this; Test; Test = Test->GetOuter())
	{
		if (Test->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

// An ordinary object's archetype is its class's default object. A default object takes the one of
// the superclass instead, or null when there is no superclass, as it would otherwise be its own
// archetype.
UObject* UObject::GetArchetype() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		const UClass* Super = GetClass()->GetSuperClass();
		return Super ? Super->GetDefaultObject() : nullptr;
	}
	return GetClass()->GetDefaultObject();
}

// Passes the question up the outers and yields null if the chain ends without an answer.
UWorld* UObject::GetWorld() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}

void UObject::PostInitProperties() {}

void UObject::PostLoad() {}

void UObject::BeginDestroy()
{
	FObjectSystemAccess::GetItem(this)->SetFlags(EInternalObjectFlags::BeginDestroyRouted);
}

bool UObject::IsReadyForFinishDestroy()
{
	return true;
}

void UObject::FinishDestroy()
{
	FObjectSystemAccess::GetItem(this)->SetFlags(EInternalObjectFlags::FinishDestroyRouted);
}

// RF_BeginDestroyed is set before the call, so a nested or repeated call returns false.
// BeginDestroyRouted is a separate flag set by the base BeginDestroy, which is how an override
// that skips Super is caught.
bool UObject::ConditionalBeginDestroy()
{
	if (HasAnyFlags(RF_BeginDestroyed))
	{
		return false;
	}
	SetFlags(RF_BeginDestroyed);
	BeginDestroy();
	checkf(FObjectSystemAccess::HasInternalFlags(this, EInternalObjectFlags::BeginDestroyRouted),
	       TEXT("%s failed to route BeginDestroy: an override did not call Super::BeginDestroy()"), *GetFullName());
	return true;
}

// Does nothing until BeginDestroy has been started, and runs once. It does not ask
// IsReadyForFinishDestroy, so the caller has to.
bool UObject::ConditionalFinishDestroy()
{
	if (!HasAnyFlags(RF_BeginDestroyed) || HasAnyFlags(RF_FinishDestroyed))
	{
		return false;
	}
	SetFlags(RF_FinishDestroyed);
	FinishDestroy();
	checkf(FObjectSystemAccess::HasInternalFlags(this, EInternalObjectFlags::FinishDestroyRouted),
	       TEXT("%s failed to route FinishDestroy: an override did not call Super::FinishDestroy()"), *GetFullName());
	return true;
}

void UObject::AddReferencedObjects(UObject*, FReferenceCollector&) {}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass()->FindFunctionByName(InName);
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	checkf(Result, TEXT("FindFunctionChecked: %s has no function %s"), *GetFullName(), *InName.ToString());
	return Result;
}

// Whether Object may run Function with Parms: a function of its class or a base, or of no class,
// with a block when it takes parameters.
static bool CanProcessEvent(const UObject& Object, const UFunction* Function, const void* Parms)
{
	if (!Function) [[unlikely]]
	{
		return false;
	}
	const UClass* Owner = Function->GetOwnerClass();
	return (!Owner || Object.GetClass()->IsChildOf(Owner)) && (Parms || Function->ParmsSize == 0);
}

// Says why CanProcessEvent refused.
[[gnu::cold, gnu::noinline]] static void ReportRefusedEvent(const UObject& Object, const UFunction* Function, const void* Parms)
{
	if (!Function)
	{
		UE_LOG(LogScript, Error, TEXT("ProcessEvent on %s: no function given"), *Object.GetFullName());
		return;
	}
	if (!Parms && Function->ParmsSize > 0)
	{
		UE_LOG(LogScript, Error, TEXT("ProcessEvent: %s.%s takes parameters but none were given"), *Object.GetName(), *Function->GetName());
		return;
	}
	// Reaching this line means the owner test failed, which needs a non-null owner class, so
	// GetOwnerClass can be dereferenced.
	UE_LOG(LogScript, Error, TEXT("ProcessEvent: %s is not a %s and has no function %s"), *Object.GetFullName(),
	       *Function->GetOwnerClass()->GetName(), *Function->GetName());
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	if (!CanProcessEvent(*this, Function, Parms)) [[unlikely]]
	{
		ReportRefusedEvent(*this, Function, Parms);
		return;
	}
	const FNativeFuncPtr Native = Function->GetNativeFunc();
	if (!Native)
	{
		// An event without a native body: nothing implements it.
		return;
	}
	FFrame Stack(this, Function, Parms, Function->GetParameterTable());
	// The return value lives inside the parameter block: an offset of 8 means Parms plus 8 bytes.
	// MAX_uint16 marks a function without one, and Native then receives null.
	uint8* Result = Function->ReturnValueOffset != MAX_uint16 ? static_cast<uint8*>(Parms) + Function->ReturnValueOffset : nullptr;
	Native(this, Stack, Result);
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired,
                                         bool bIsTransient)
{
	FObjectInitializer* Current = FObjectInitializer::GetCurrent();
	// The current initializer must belong to this object; one for another object, as in a nested
	// construction, is refused too.
	if (!Current || Current->GetObj() != this)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("CreateDefaultSubobject(%s) on %s outside its constructor"), *SubobjectFName.ToString(),
		       *GetFullName());
		return nullptr;
	}
	return Current->CreateDefaultSubobject(this, SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bIsTransient);
}

// An object of that name directly inside this one is not enough; it must also be a default
// subobject.
UObject* UObject::GetDefaultSubobjectByName(FName ToFind) const
{
	UObject* Found = StaticFindObjectFast(UObject::StaticClass(), const_cast<UObject*>(this), ToFind);
	return Found && Found->IsDefaultSubobject() ? Found : nullptr;
}

bool IsValid(const UObject* Test)
{
	return Test && FObjectSystemAccess::IsLive(Test, false);
}

FString GetNameSafe(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}

void CastCheckedFailed(const UObject* Object, const UClass* To)
{
	checkf(false, TEXT("CastChecked: %s is not a %s"), Object ? *Object->GetFullName() : TEXT("null"), To ? *To->GetName() : TEXT("None"));
}
