/*
 * Finds objects by name in the shared hash tables and falls back on an installed hook when an
 * object has to be loaded. A path is resolved one name at a time, each step searching inside the
 * object the step before it found, and the class is tested on the final object, not on those along
 * the way. Loading tries the find functions first and calls the hook on a miss, then repeats the
 * class test on what the hook returns.
 */
#include "CoreUObjectLog.h"
#include "ObjectSystemAccess.h"
#include "UObjectHashTables.h"
#include "UObject/Class.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

static bool IsOfClass(const UObject* Object, const UClass* Class, bool bExactClass)
{
	// A null class means the caller accepts an object of any class.
	if (!Class)
	{
		return true;
	}
	return bExactClass ? Object->GetClass() == Class : Object->IsA(Class);
}

static UObject* FindInOuter(UObject* Outer, FName Name)
{
	UObject* Found = static_cast<UObject*>(FUObjectHashTables::Get().FindInOuter(Outer, Name));
	// Passing true lets garbage objects through; unreachable objects and those whose destruction
	// has begun are hidden.
	return Found && FObjectSystemAccess::IsLive(Found, true) ? Found : nullptr;
}

UObject* StaticFindObjectFast(const UClass* Class, UObject* InOuter, FName InName, bool bExactClass)
{
	if (InName.IsNone())
	{
		return nullptr;
	}
	UObject* Found = FindInOuter(InOuter, InName);
	return Found && IsOfClass(Found, Class, bExactClass) ? Found : nullptr;
}

static bool IsPathDelimiter(TCHAR Char)
{
	return Char == TEXT('.') || Char == TEXT(':');
}

// Walks "A.B:C" down from Outer, one name at a time.
static UObject* FindByRelativePath(UObject* Outer, const FString& Path)
{
	UObject* Current = Outer;
	int32 Start = 0;
	// The test is <= so that an empty path, or one ending in a delimiter, gets one more round and
	// fails on the empty name: "A." is 2 long, Start becomes 2 after "A", and End == Start returns
	// null.
	while (Start <= Path.Len())
	{
		int32 End = Start;
		while (End < Path.Len() && !IsPathDelimiter(Path[End]))
		{
			++End;
		}
		if (End == Start)
		{
			return nullptr;
		}
		Current = FindInOuter(Current, FName(Path.Mid(Start, End - Start)));
		if (!Current || End == Path.Len())
		{
			return Current;
		}
		Start = End + 1;
	}
	return nullptr;
}

static UObject* FindByFullPath(const FString& Path)
{
	int32 PackageEnd = 0;
	while (PackageEnd < Path.Len() && !IsPathDelimiter(Path[PackageEnd]))
	{
		++PackageEnd;
	}
	UObject* Package = FindInOuter(nullptr, FName(Path.Left(PackageEnd)));
	if (!Package || PackageEnd == Path.Len())
	{
		return Package;
	}
	// For "/Game/Map.Thing:Part" PackageEnd is 9, so "/Game/Map" is looked up without an outer and
	// "Thing:Part" is then searched for inside it.
	return FindByRelativePath(Package, Path.RightChop(PackageEnd + 1));
}

// Text written as Class'/Path/To.Object' names the object by the quoted path.
static FString StripClassWrapper(const FString& Name)
{
	FString Path = Name;
	ConstructorHelpers::StripObjectClass(Path);
	return Path;
}

UObject* StaticFindObject(const UClass* Class, UObject* InOuter, const TCHAR* Name, bool bExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	const FString Path = StripClassWrapper(FString(Name));
	if (Path == TEXT("None"))
	{
		return nullptr;
	}
	UObject* Found = nullptr;
	if (InOuter)
	{
		Found = FindByRelativePath(InOuter, Path);
	}
	else if (Path.StartsWith(TEXT("/")))
	{
		Found = FindByFullPath(Path);
	}
	else
	{
		return StaticFindFirstObject(Class, *Path);
	}
	return Found && IsOfClass(Found, Class, bExactClass) ? Found : nullptr;
}

UObject* StaticFindFirstObject(const UClass* Class, const TCHAR* Name)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	TArray<UObjectBase*> Candidates;
	FUObjectHashTables::Get().GetObjectsWithName(FName(Name), Candidates);
	// Objects in different outers can share a name, so a dead candidate or one of the wrong class
	// is passed over and the search goes on.
	for (UObjectBase* Candidate : Candidates)
	{
		UObject* Object = static_cast<UObject*>(Candidate);
		if (FObjectSystemAccess::IsLive(Object, true) && IsOfClass(Object, Class, false))
		{
			return Object;
		}
	}
	return nullptr;
}

static FLoadObjectHook& GetLoadObjectHook()
{
	// Being local to the function, the hook is constructed on first use, so it can be set or
	// called during static initialization in whatever order that runs.
	static FLoadObjectHook Hook;
	return Hook;
}

void SetLoadObjectHook(FLoadObjectHook Hook)
{
	GetLoadObjectHook() = MoveTemp(Hook);
}

UObject* CallLoadObjectHook(const FString& ObjectPath)
{
	const FLoadObjectHook& Hook = GetLoadObjectHook();
	return Hook ? Hook(ObjectPath) : nullptr;
}

UObject* StaticLoadObject(const UClass* Class, UObject* InOuter, const TCHAR* Name)
{
	if (UObject* Found = StaticFindObject(Class, InOuter, Name))
	{
		return Found;
	}
	// With an outer the hook still gets a full path: outer "/Game/Map" and name "Thing" give
	// "/Game/Map.Thing".
	const FString Path = InOuter ? InOuter->GetPathName() + TEXT(".") + Name : FString(Name ? Name : TEXT(""));
	UObject* Loaded = CallLoadObjectHook(StripClassWrapper(Path));
	if (!Loaded)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("LoadObject: could not find or load %s"), *Path);
		return nullptr;
	}
	// The hook is given the path alone and knows nothing of the wanted class, so its result is
	// tested here.
	if (!IsOfClass(Loaded, Class, false))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("LoadObject: %s is not a %s"), *Loaded->GetFullName(), *Class->GetName());
		return nullptr;
	}
	return Loaded;
}

UClass* StaticLoadClass(const UClass* BaseClass, UObject* InOuter, const TCHAR* Name)
{
	// The cast holds because StaticLoadObject was asked for UClass and returns null for an object
	// of another class.
	UClass* Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), InOuter, Name));
	if (Class && BaseClass && !Class->IsChildOf(BaseClass))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("LoadClass: %s is not a child of %s"), *Class->GetPathName(), *BaseClass->GetName());
		return nullptr;
	}
	return Class;
}
