/*
 * Creates, finds and destroys modules by name. Registered pairs names with factories, and Loaded
 * holds the live objects, which the manager owns and deletes. A module must be registered before
 * LoadModule can run its factory, list the object, start it and announce it. One lock guards both
 * lists and stays held while module code and listeners run: they may call back in on the same
 * thread, so it must be re-entrant, while other threads wait. FindRegistered and FindLoadedIndex
 * take no lock and rely on the caller's.
 */
#include "Modules/ModuleManager.h"

#include "Logging/LogMacros.h"
#include "Misc/AssertionMacros.h"
#include "Misc/ScopeLock.h"

DEFINE_LOG_CATEGORY_STATIC(LogModuleManager, Log, All);

FModuleManager& FModuleManager::Get()
{
	// Never destroyed: modules register from static initialisers and may be looked up at exit.
	static FModuleManager* Instance = new FModuleManager();
	return *Instance;
}

FModuleManager::FModuleManager() = default;

FModuleManager::~FModuleManager()
{
	ShutdownAllModules();
}

void FModuleManager::RegisterStaticallyLinkedModule(const FName InModuleName,
                                                    const FInitializeStaticallyLinkedModule& InInitializerDelegate)
{
	FScopeLock ScopeLock(&Lock);
	for (FRegisteredModule& Existing : Registered)
	{
		// Registering a name again replaces its factory in place, so names stay unique. An object
		// already loaded is not affected.
		if (Existing.Name == InModuleName)
		{
			Existing.Factory = InInitializerDelegate;
			return;
		}
	}
	Registered.Add(FRegisteredModule{InModuleName, InInitializerDelegate});
}

IModuleInterface* FModuleManager::LoadModule(const FName InModuleName)
{
	FScopeLock ScopeLock(&Lock);
	// A repeated load returns the same object and does not start it twice.
	if (IModuleInterface* Existing = GetModule(InModuleName))
	{
		return Existing;
	}
	const FRegisteredModule* Registration = FindRegistered(InModuleName);
	if (!Registration || !Registration->Factory.IsBound())
	{
		UE_LOG(LogModuleManager, Warning, TEXT("LoadModule: no module named '%s' is linked into this program"), *InModuleName.ToString());
		return nullptr;
	}
	// Copied because the factory may register more modules; Registered could then grow and move,
	// leaving Registration dangling.
	const FInitializeStaticallyLinkedModule Factory = Registration->Factory;
	IModuleInterface* Module = Factory.Execute();
	if (!Module)
	{
		UE_LOG(LogModuleManager, Error, TEXT("LoadModule: the factory of module '%s' returned no object"), *InModuleName.ToString());
		return nullptr;
	}
	// Listed before start-up, so a start-up that asks for its own module gets this object.
	Loaded.Add(FLoadedModule{InModuleName, Module});
	// Listeners handle the module's newly loaded objects before its start-up can depend on them.
	// ModulesChanged follows start-up, so its listeners meet a started module.
	ProcessLoadedObjects.Broadcast(InModuleName, true);
	Module->StartupModule();
	ModulesChanged.Broadcast(InModuleName, EModuleChangeReason::ModuleLoaded);
	return Module;
}

IModuleInterface& FModuleManager::LoadModuleChecked(const FName InModuleName)
{
	IModuleInterface* Module = LoadModule(InModuleName);
	// A failed load is fatal here, so callers get a reference and need no null test.
	checkf(Module, TEXT("Module '%s' could not be loaded"), *InModuleName.ToString());
	return *Module;
}

IModuleInterface* FModuleManager::GetModule(const FName InModuleName) const
{
	FScopeLock ScopeLock(&Lock);
	const int32 Index = FindLoadedIndex(InModuleName);
	return Index == INDEX_NONE ? nullptr : Loaded[Index].Module;
}

bool FModuleManager::IsModuleLoaded(const FName InModuleName) const
{
	return GetModule(InModuleName) != nullptr;
}

bool FModuleManager::ModuleExists(const TCHAR* ModuleName) const
{
	FScopeLock ScopeLock(&Lock);
	// True for a registered module whether or not it has been loaded.
	return FindRegistered(FName(ModuleName)) != nullptr;
}

bool FModuleManager::UnloadModule(const FName InModuleName, bool bIsShutdown)
{
	FScopeLock ScopeLock(&Lock);
	const int32 Index = FindLoadedIndex(InModuleName);
	if (Index == INDEX_NONE)
	{
		return false;
	}
	IModuleInterface* Module = Loaded[Index].Module;
	// Runs while the module is still listed, so code called from here can still find it by name.
	Module->ShutdownModule();
	// Found again: the shut-down may have unloaded other modules.
	const int32 IndexAfterShutdown = FindLoadedIndex(InModuleName);
	if (IndexAfterShutdown != INDEX_NONE)
	{
		Loaded.RemoveAt(IndexAfterShutdown);
	}
	delete Module;
	ModulesChanged.Broadcast(InModuleName, EModuleChangeReason::ModuleUnloaded);
	return true;
}

void FModuleManager::ShutdownAllModules()
{
	FScopeLock ScopeLock(&Lock);
	// A copy keeps the pointers at hand after Loaded is emptied below.
	TArray<FLoadedModule> ShuttingDown = Loaded;
	// The last module loaded is shut down first: A, B, C go down as C, B, A.
	for (int32 Index = ShuttingDown.Num() - 1; Index >= 0; --Index)
	{
		ShuttingDown[Index].Module->ShutdownModule();
	}
	// Deletion waits until the whole list has been shut down, so a ShutdownModule can still use
	// another module's object. Emptying the list first keeps destructors and listeners from
	// looking up an object that is being deleted.
	Loaded.Reset();
	for (int32 Index = ShuttingDown.Num() - 1; Index >= 0; --Index)
	{
		delete ShuttingDown[Index].Module;
		ModulesChanged.Broadcast(ShuttingDown[Index].Name, EModuleChangeReason::ModuleUnloaded);
	}
}

void FModuleManager::UnloadModulesAtShutdown()
{
	ShutdownAllModules();
}

TArray<FName> FModuleManager::GetStaticallyLinkedModuleNames() const
{
	FScopeLock ScopeLock(&Lock);
	TArray<FName> Names;
	for (const FRegisteredModule& Registration : Registered)
	{
		Names.Add(Registration.Name);
	}
	return Names;
}

TArray<FName> FModuleManager::GetLoadedModuleNames() const
{
	FScopeLock ScopeLock(&Lock);
	TArray<FName> Names;
	// A module whose StartupModule is still running is included, as it is listed before that call.
	for (const FLoadedModule& Entry : Loaded)
	{
		Names.Add(Entry.Name);
	}
	return Names;
}

FModuleManager::ProcessLoadedObjectsEvent& FModuleManager::OnProcessLoadedObjectsCallback()
{
	return ProcessLoadedObjects;
}

FModuleManager::FModulesChangedEvent& FModuleManager::OnModulesChanged()
{
	return ModulesChanged;
}

IModuleInterface& FModuleManager::GetModuleCheckedImpl(const FName InModuleName) const
{
	IModuleInterface* Module = GetModule(InModuleName);
	// Unlike LoadModuleChecked this never loads; a module not loaded yet is a fatal error.
	checkf(Module, TEXT("Module '%s' is not loaded"), *InModuleName.ToString());
	return *Module;
}

const FModuleManager::FRegisteredModule* FModuleManager::FindRegistered(const FName InModuleName) const
{
	for (const FRegisteredModule& Registration : Registered)
	{
		if (Registration.Name == InModuleName)
		{
			// Points into the array, so it is valid only until Registered next changes.
			return &Registration;
		}
	}
	return nullptr;
}

int32 FModuleManager::FindLoadedIndex(const FName InModuleName) const
{
	for (int32 Index = 0; Index < Loaded.Num(); ++Index)
	{
		if (Loaded[Index].Name == InModuleName)
		{
			// Valid only until Loaded changes, which is why UnloadModule searches again after
			// calling the module.
			return Index;
		}
	}
	return INDEX_NONE;
}
