/*
 * Finds packages by name among the objects that have no outer, and creates those that do not exist
 * yet. Asking again for a name yields the package already there, which may carry flags set by its
 * first creator.
 */
#include "UObject/Package.h"

#include "CoreUObjectLog.h"
#include "ObjectSystemAccess.h"
#include "UObject/Class.h"

#include <atomic>

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	return PackageName ? static_cast<UPackage*>(StaticFindObjectFast(UPackage::StaticClass(), InOuter, FName(PackageName))) : nullptr;
}

UPackage* CreatePackage(const TCHAR* PackageName)
{
	FString Name;
	if (PackageName && *PackageName)
	{
		Name = PackageName;
	}
	else
	{
		// The atomic counter gives threads different numbers: the first unnamed package is
		// "/Temp/Untitled_0", the next "/Temp/Untitled_1".
		static std::atomic<int32> UntitledCounter{0};
		Name = FString::Printf(TEXT("/Temp/Untitled_%d"), UntitledCounter.fetch_add(1));
	}
	// Path lookup ends the package name at the first '.' or ':' and treats text as a full path
	// when it starts with '/', so a name breaking these rules could not be found by its path.
	if (!Name.StartsWith(TEXT("/")) || Name.Contains(TEXT(".")) || Name.Contains(TEXT(":")))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("CreatePackage: '%s' is not a package name (\"/Root/Path\", without '.' or ':')"), *Name);
		return nullptr;
	}
	if (UPackage* Existing = FindPackage(nullptr, *Name))
	{
		return Existing;
	}
	FStaticConstructObjectParameters Params(UPackage::StaticClass());
	Params.Name = FName(Name);
	Params.SetFlags = RF_Public;
	return static_cast<UPackage*>(StaticConstructObject_Internal(Params));
}

UPackage* FindOrCreateScriptPackage(const TCHAR* PackageName)
{
	if (UPackage* Existing = FindPackage(nullptr, PackageName))
	{
		return Existing;
	}
	UPackage* Package = static_cast<UPackage*>(ConstructCompiledInObject(UPackage::StaticClass(), nullptr, FName(PackageName)));
	Package->SetPackageFlags(PKG_CompiledIn);
	return Package;
}

UPackage* GetTransientPackage()
{
	// The static is initialized once, even if threads arrive together. The package is rooted
	// because this pointer is kept for the rest of the run and garbage collection must not free
	// its target.
	static UPackage* const TransientPackage = []()
	{
		UPackage* Package = CreatePackage(TEXT("/Engine/Transient"));
		Package->SetFlags(RF_Transient);
		Package->AddToRoot();
		return Package;
	}();
	return TransientPackage;
}

UObject* GetTransientPackageAsObject()
{
	return GetTransientPackage();
}
