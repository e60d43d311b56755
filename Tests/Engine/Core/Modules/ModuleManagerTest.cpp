/*
 * Checks the life cycle of statically linked modules: registration, creation, processing of loaded
 * objects, startup, shutdown and destruction. Factories, recording modules and the manager's
 * callback append to one shared event list, and the tests compare that list with the exact
 * expected order. The fixture clears the list before each test and owns the manager that its
 * factories refer to.
 */
#include "Modules/ModuleManager.h"

#include "Misc/OutputDeviceCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	/** Records what happens to modules, in order. */
	std::vector<std::string>& Events()
	{
		// Shared by every test in the process. Destroying a fixture's manager can still add events
		// after its test body ends, so the list is cleared at the start of the next test.
		static std::vector<std::string> Recorded;
		return Recorded;
	}

	class FRecordingModule : public IModuleInterface
	{
	public:
		// With the default arguments, startup loads nothing further.
		FRecordingModule(std::string InName, FModuleManager* InManager = nullptr, FName InDependency = NAME_None)
		    : Name(MoveTemp(InName)), Manager(InManager), Dependency(InDependency)
		{
		}

		~FRecordingModule() override { Events().push_back("destroy " + Name); }

		void StartupModule() override
		{
			// Recorded before the dependency is loaded, so a module's own startup comes ahead of
			// all events of the module it asks for.
			Events().push_back("startup " + Name);
			if (Manager && !Dependency.IsNone())
			{
				Manager->LoadModule(Dependency);
			}
		}

		void ShutdownModule() override { Events().push_back("shutdown " + Name); }

	private:
		std::string Name;
		FModuleManager* Manager;
		FName Dependency;
	};

	class ModuleManagerTest : public testing::Test
	{
	protected:
		void SetUp() override
		{
			Events().clear();
			Manager.OnProcessLoadedObjectsCallback().AddLambda(
			    [](FName ModuleName, bool bCanProcess)
			    { Events().push_back("process " + std::string(TCHAR_TO_UTF8(*ModuleName.ToString()))); });
		}

		void Register(const TCHAR* ModuleName, FName Dependency = NAME_None)
		{
			const std::string Name = TCHAR_TO_UTF8(ModuleName);
			// The factory runs later, when the module is loaded, so Name and Dependency are
			// captured by value. It returns a raw pointer that the manager takes over and deletes,
			// as the "destroy" events show.
			Manager.RegisterStaticallyLinkedModule(FName(ModuleName), FInitializeStaticallyLinkedModule::CreateLambda(
			                                                              [this, Name, Dependency]() -> IModuleInterface*
			                                                              {
				                                                              Events().push_back("create " + Name);
				                                                              return new FRecordingModule(Name, &Manager, Dependency);
			                                                              }));
		}

		FModuleManager Manager;
	};

	TEST_F(ModuleManagerTest, FactoryRunsOnceAndReflectionDataIsProcessedBeforeStartup)
	{
		Register(TEXT("Kelvoda"));
		EXPECT_FALSE(Manager.IsModuleLoaded(FName(TEXT("Kelvoda"))));
		IModuleInterface* First = Manager.LoadModule(FName(TEXT("Kelvoda")));
		// The name differs only in case and must find the module already loaded, without a second
		// "create" event.
		IModuleInterface* Second = Manager.LoadModule(FName(TEXT("kelvoda")));
		ASSERT_NE(First, nullptr);
		EXPECT_EQ(First, Second);
		EXPECT_EQ(Manager.GetModule(FName(TEXT("Kelvoda"))), First);
		EXPECT_EQ(Events(), (std::vector<std::string>{"create Kelvoda", "process Kelvoda", "startup Kelvoda"}));
	}

	TEST_F(ModuleManagerTest, ShutdownRunsInReverseLoadOrderBeforeAnyDestruction)
	{
		// Kelvoda loads LightAwareness during its own startup, so the load order is Kelvoda,
		// LightAwareness, Late. Shutdown reverses it, and every module is shut down before the
		// first is destroyed, so a module may still reach another while shutting down.
		Register(TEXT("Kelvoda"), FName(TEXT("LightAwareness")));
		Register(TEXT("LightAwareness"));
		Register(TEXT("Late"));
		Manager.LoadModule(FName(TEXT("Kelvoda")));
		Manager.LoadModule(FName(TEXT("Late")));
		EXPECT_EQ(Manager.GetLoadedModuleNames().Num(), 3);
		// Drops the events from loading, leaving only those of the shutdown.
		Events().clear();
		Manager.ShutdownAllModules();
		EXPECT_EQ(Events(), (std::vector<std::string>{"shutdown Late", "shutdown LightAwareness", "shutdown Kelvoda", "destroy Late",
		                                              "destroy LightAwareness", "destroy Kelvoda"}));
		EXPECT_EQ(Manager.GetLoadedModuleNames().Num(), 0);
	}

	TEST_F(ModuleManagerTest, ModuleLoadedDuringAnotherStartupIsLoadedFirst)
	{
		Register(TEXT("Kelvoda"), FName(TEXT("LightAwareness")));
		Register(TEXT("LightAwareness"));
		Manager.LoadModule(FName(TEXT("Kelvoda")));
		const TArray<FName> Loaded = Manager.GetLoadedModuleNames();
		ASSERT_EQ(Loaded.Num(), 2);
		// A module is listed from before its startup runs, so the one that asked comes ahead of
		// the one it loaded.
		EXPECT_TRUE(Loaded[0] == FName(TEXT("Kelvoda")));
		EXPECT_TRUE(Loaded[1] == FName(TEXT("LightAwareness")));
		// Each load records create, process and startup. Kelvoda's fill indices 0 to 2 and the
		// nested load's 3 to 5.
		EXPECT_EQ(Events()[2], "startup Kelvoda");
		EXPECT_EQ(Events()[5], "startup LightAwareness");
	}

	TEST_F(ModuleManagerTest, UnloadedModulesAreCreatedAnewWhenLoadedAgain)
	{
		Register(TEXT("Kelvoda"));
		Manager.LoadModule(FName(TEXT("Kelvoda")));
		EXPECT_TRUE(Manager.UnloadModule(FName(TEXT("Kelvoda"))));
		// The module is no longer loaded, so a second unload reports false.
		EXPECT_FALSE(Manager.UnloadModule(FName(TEXT("Kelvoda"))));
		EXPECT_FALSE(Manager.IsModuleLoaded(FName(TEXT("Kelvoda"))));
		Manager.LoadModule(FName(TEXT("Kelvoda")));
		// Unloading keeps the registration, so the second load runs the factory again and repeats
		// the full sequence.
		EXPECT_EQ(Events(), (std::vector<std::string>{"create Kelvoda", "process Kelvoda", "startup Kelvoda", "shutdown Kelvoda",
		                                              "destroy Kelvoda", "create Kelvoda", "process Kelvoda", "startup Kelvoda"}));
	}

	TEST_F(ModuleManagerTest, UnknownModulesAreReportedAndNotLoaded)
	{
		// Has to exist before the load is tried, or the message would be missed.
		FOutputDeviceCapture Capture;
		EXPECT_EQ(Manager.LoadModule(FName(TEXT("NotLinked"))), nullptr);
		EXPECT_FALSE(Manager.ModuleExists(TEXT("NotLinked")));
		EXPECT_TRUE(Capture.ContainsMessage(TEXT("no module named 'NotLinked'")));
	}

	TEST_F(ModuleManagerTest, ListsRegisteredModulesInRegistrationOrder)
	{
		Register(TEXT("Kelvoda"));
		Register(TEXT("LightAwareness"));
		// Registering a name again adds no second entry and does not move the first.
		Register(TEXT("Kelvoda"));
		const TArray<FName> Names = Manager.GetStaticallyLinkedModuleNames();
		ASSERT_EQ(Names.Num(), 2);
		EXPECT_TRUE(Names[0] == FName(TEXT("Kelvoda")));
		EXPECT_TRUE(Names[1] == FName(TEXT("LightAwareness")));
		EXPECT_TRUE(Manager.ModuleExists(TEXT("LightAwareness")));
	}

	TEST_F(ModuleManagerTest, DestroyingTheManagerShutsItsModulesDown)
	{
		{
			// The inner scope destroys the manager before the events are compared. This manager
			// has no callback and its factory records nothing, so "create" and "process" are
			// absent from the list.
			FModuleManager Local;
			Local.RegisterStaticallyLinkedModule(
			    FName(TEXT("Scoped")),
			    FInitializeStaticallyLinkedModule::CreateLambda([]() -> IModuleInterface* { return new FRecordingModule("Scoped"); }));
			Local.LoadModule(FName(TEXT("Scoped")));
		}
		EXPECT_EQ(Events(), (std::vector<std::string>{"startup Scoped", "shutdown Scoped", "destroy Scoped"}));
	}
}
