/*
 * Turns a class path from the configuration into a class the caller can use, or into the fallback.
 */
#include "Settings/ConfiguredClass.h"

#include "EngineLogs.h"
#include "Misc/ConfigCacheIni.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"

UClass* FConfiguredClass::Find(const TCHAR* Section, const TCHAR* Key, const FString& IniFile, UClass* RequiredBase, UClass* Fallback)
{
	const FString Path = Read(Section, Key, IniFile);
	if (Path.IsEmpty())
	{
		return Fallback;
	}
	// Finds only classes already in memory; it does not load one, so an unloaded path counts as no
	// such class.
	UClass* Class = FindObject<UClass>(nullptr, *Path);
	if (!Class || !Class->IsChildOf(RequiredBase) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		// The fallback is named here, so it must not be null.
		UE_LOG(LogEngine, Warning, TEXT("[%s] %s=%s: %s; using %s"), Section, Key, *Path,
		       Class ? *FString::Printf(TEXT("not a non-abstract %s class"), *RequiredBase->GetName()) : TEXT("no such class"),
		       *Fallback->GetName());
		return Fallback;
	}
	return Class;
}

FString FConfiguredClass::Read(const TCHAR* Section, const TCHAR* Key, const FString& IniFile)
{
	FString Value;
	if (GConfig)
	{
		GConfig->GetString(Section, Key, Value, IniFile);
	}
	// A value of nothing but spaces becomes empty and so counts as unset.
	return Value.TrimStartAndEnd();
}
