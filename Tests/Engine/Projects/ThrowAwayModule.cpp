/*
 * Counts start-ups in a static that outlives any one module instance.
 */
#include "ThrowAwayModule.h"

#include "Modules/ModuleManager.h"

int32 FThrowAwayModule::StartupCount = 0;

void FThrowAwayModule::StartupModule()
{
	++StartupCount;
}

IMPLEMENT_MODULE(FThrowAwayModule, ThrowAway)
