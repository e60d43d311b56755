// A module loaded later brings reflection data of its own: the object system processes it before
// the module starts.

#include "Modules/ModuleManager.h"
#include "UObject/CodeGen.h"

static bool RegisterProcessLoadedObjectsHook()
{
	FModuleManager::Get().OnProcessLoadedObjectsCallback().AddLambda(
	    [](FName, bool bCanProcessNewlyLoadedObjects)
	    {
		    if (bCanProcessNewlyLoadedObjects)
		    {
			    ProcessNewlyLoadedUObjects();
		    }
	    });
	return true;
}

static const bool GProcessLoadedObjectsHookRegistered = RegisterProcessLoadedObjectsHook();
