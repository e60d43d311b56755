/*
 * Supplies default answers and empty hooks, so a module overrides only what it needs.
 */
#include "Modules/ModuleInterface.h"

void IModuleInterface::StartupModule() {}

void IModuleInterface::ShutdownModule() {}

bool IModuleInterface::SupportsDynamicReloading()
{
	return true;
}

bool IModuleInterface::IsGameModule() const
{
	return false;
}
