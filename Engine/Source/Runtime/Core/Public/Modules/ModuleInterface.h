#pragma once

#include "CoreTypes.h"

/**
 * A module's object: created by the module's factory when the module manager loads it, told to
 * start and shut down, and destroyed when the module is unloaded.
 */
class CORE_API IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	/** Called right after the module object is created, once the module's reflection data is processed. */
	virtual void StartupModule();

	/** Called before the module object is destroyed (at unload or at engine shut-down). */
	virtual void ShutdownModule();

	virtual bool SupportsDynamicReloading();

	/** True for the modules that hold game code. */
	virtual bool IsGameModule() const;
};
