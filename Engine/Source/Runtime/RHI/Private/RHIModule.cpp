#include "DynamicRHI.h"
#include "Modules/ModuleManager.h"

// Loading the module brings the graphics card up and unloading closes it, so the game and the test
// programs start it the same way.
class FRHIModule : public IModuleInterface
{
public:
	void StartupModule() override { RHIInit(); }
	void ShutdownModule() override { RHIExit(); }
};

IMPLEMENT_MODULE(FRHIModule, RHI)
