#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "HAL/CriticalSection.h"
#include "Modules/Boilerplate/ModuleBoilerplate.h"
#include "Modules/DefaultModuleImpl.h"
#include "Modules/ModuleInterface.h"
#include "UObject/NameTypes.h"

/** Creates a statically linked module's object. */
DECLARE_DELEGATE_RetVal(IModuleInterface*, FInitializeStaticallyLinkedModule);

enum class EModuleChangeReason
{
	ModuleLoaded,
	ModuleUnloaded
};

/**
 * Knows every module linked into the program and the modules loaded so far.
 *
 * Modules register a factory during static initialisation (IMPLEMENT_MODULE). LoadModule calls
 * the factory once, announces the new module through OnProcessLoadedObjectsCallback (where the
 * object system processes the reflection data the module registered) and then calls
 * StartupModule. Modules shut down in the reverse order of loading. Loading and unloading are
 * serialised; a module's start-up may load other modules.
 */
class CORE_API FModuleManager
{
public:
	/** The program's module manager; usable from static initialisers, never destroyed. */
	static FModuleManager& Get();

	/** A manager of its own, for tests and tools; the engine uses Get(). Shuts down its modules when destroyed. */
	FModuleManager();
	~FModuleManager();
	FModuleManager(const FModuleManager&) = delete;
	FModuleManager& operator=(const FModuleManager&) = delete;

	/** Records a linked module's factory; a second registration of the name replaces the first. */
	void RegisterStaticallyLinkedModule(const FName InModuleName, const FInitializeStaticallyLinkedModule& InInitializerDelegate);

	/** The loaded module, loading it first if needed; null (with a warning) when no such module is linked. */
	IModuleInterface* LoadModule(const FName InModuleName);

	/** As LoadModule; a module that cannot be loaded is a fatal error. */
	IModuleInterface& LoadModuleChecked(const FName InModuleName);

	/** The module if it is loaded, otherwise null. Never loads. */
	IModuleInterface* GetModule(const FName InModuleName) const;

	bool IsModuleLoaded(const FName InModuleName) const;

	/** True when a module of that name is linked (loaded or not). */
	bool ModuleExists(const TCHAR* ModuleName) const;

	/** Shuts down and destroys a loaded module; false when it was not loaded. */
	bool UnloadModule(const FName InModuleName, bool bIsShutdown = false);

	/** Calls ShutdownModule on every loaded module in the reverse order of loading, then destroys them. */
	void ShutdownAllModules();

	/** The engine's name for ShutdownAllModules. */
	void UnloadModulesAtShutdown();

	/** The names of every registered module, in registration order. */
	TArray<FName> GetStaticallyLinkedModuleNames() const;

	/** The names of the loaded modules, in load order. */
	TArray<FName> GetLoadedModuleNames() const;

	/** Broadcast after a module's object is created and before its StartupModule: (module name, can process objects). */
	DECLARE_MULTICAST_DELEGATE_TwoParams(ProcessLoadedObjectsEvent, FName, bool);
	ProcessLoadedObjectsEvent& OnProcessLoadedObjectsCallback();

	/** Broadcast after a module finished loading or was unloaded. */
	DECLARE_MULTICAST_DELEGATE_TwoParams(FModulesChangedEvent, FName, EModuleChangeReason);
	FModulesChangedEvent& OnModulesChanged();

	template <typename TModuleInterface>
	static TModuleInterface& LoadModuleChecked(const FName ModuleName)
	{
		return static_cast<TModuleInterface&>(Get().LoadModuleChecked(ModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface* LoadModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().LoadModule(ModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface& GetModuleChecked(const FName ModuleName)
	{
		return static_cast<TModuleInterface&>(Get().GetModuleCheckedImpl(ModuleName));
	}

	template <typename TModuleInterface>
	static TModuleInterface* GetModulePtr(const FName ModuleName)
	{
		return static_cast<TModuleInterface*>(Get().GetModule(ModuleName));
	}

private:
	struct FRegisteredModule
	{
		FName Name;
		FInitializeStaticallyLinkedModule Factory;
	};

	struct FLoadedModule
	{
		FName Name;
		IModuleInterface* Module;
	};

	IModuleInterface& GetModuleCheckedImpl(const FName InModuleName) const;
	const FRegisteredModule* FindRegistered(const FName InModuleName) const;
	int32 FindLoadedIndex(const FName InModuleName) const;

	mutable FCriticalSection Lock;
	TArray<FRegisteredModule> Registered;
	TArray<FLoadedModule> Loaded;
	ProcessLoadedObjectsEvent ProcessLoadedObjects;
	FModulesChangedEvent ModulesChanged;
};

/** Registers a module class with FModuleManager::Get() during static initialisation. */
template <typename ModuleClass>
class FStaticallyLinkedModuleRegistrant
{
public:
	explicit FStaticallyLinkedModuleRegistrant(const TCHAR* InModuleName)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(
		    FName(InModuleName), FInitializeStaticallyLinkedModule::CreateStatic(&FStaticallyLinkedModuleRegistrant::InitializeModule));
	}

private:
	static IModuleInterface* InitializeModule() { return new ModuleClass(); }
};

/**
 * Registers a module. The engine's per-module memory boilerplate (global operator new and delete
 * forwarding to the engine allocator) is left out: everything here links into one program with
 * one allocator.
 */
#define IMPLEMENT_MODULE(ModuleImplClass, ModuleName)                                                                                      \
	static FStaticallyLinkedModuleRegistrant<ModuleImplClass> ModuleRegistrant##ModuleName(TEXT(#ModuleName));                             \
	extern "C" void IMPLEMENT_MODULE_##ModuleName() {}

#define IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName) IMPLEMENT_MODULE(ModuleImplClass, ModuleName)

/**
 * Registers the game's primary module and defines what the engine expects of it: the project
 * name, the game-agnostic flag (false), the engine directory and the debugger globals, and the
 * build target name from UE_TARGET_NAME. Only one primary game module can be linked into a
 * program: a second one fails to link with duplicate definitions.
 */
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleImplClass, ModuleName, GameName)                                                               \
	TCHAR GInternalProjectName[64] = TEXT(GameName);                                                                                       \
	bool GIsGameAgnosticExe = false;                                                                                                       \
	IMPLEMENT_FOREIGN_ENGINE_DIR()                                                                                                         \
	IMPLEMENT_DEBUGGER_VISUALIZER_GLOBALS()                                                                                                \
	IMPLEMENT_TARGET_NAME_REGISTRATION()                                                                                                   \
	IMPLEMENT_GAME_MODULE(ModuleImplClass, ModuleName)
