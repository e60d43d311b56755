#include "TestEngine.h"

#include "Async/TaskGraphInterfaces.h"
#include "Misc/CommandLine.h"
#include "Modules/ModuleManager.h"

void FTestEngine::Start()
{
	FTaskGraphInterface::Get().AttachToThread(ENamedThreads::GameThread);
	// The object system, when the program links it, registers the compiled-in types on this
	// announcement, as it does for a module that loads; Core's own tests run without it.
	FModuleManager::Get().OnProcessLoadedObjectsCallback().Broadcast(NAME_None, true);
	// The graphics card, when the program links it, starts as in the game, with the driver's
	// validation on so that any misuse of the card fails the program.
	if (FModuleManager::Get().ModuleExists(TEXT("RHI")))
	{
		FCommandLine::Append(TEXT(" -rhivalidation"));
		FModuleManager::Get().LoadModule(TEXT("RHI"));
	}
}

void FTestEngine::Stop()
{
	FModuleManager::Get().UnloadModule(TEXT("RHI"));
	FTaskGraphInterface::Shutdown();
}
