#include "TestEngine.h"

#include "Async/TaskGraphInterfaces.h"
#include "Modules/ModuleManager.h"

void FTestEngine::Start()
{
	FTaskGraphInterface::Get().AttachToThread(ENamedThreads::GameThread);
	// The object system, when the program links it, registers the compiled-in types on this
	// announcement, as it does for a module that loads; Core's own tests run without it.
	FModuleManager::Get().OnProcessLoadedObjectsCallback().Broadcast(NAME_None, true);
}

void FTestEngine::Stop()
{
	FTaskGraphInterface::Shutdown();
}
