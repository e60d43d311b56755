#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

// The module of the throw-away plug-in the tests drop into a project: linked into the test program,
// loaded only when the plug-in manager loads the plug-in's modules.
class FThrowAwayModule : public IModuleInterface
{
public:
	static int32 StartupCount;

	void StartupModule() override;
};
