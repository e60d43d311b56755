/*
 * Registers the module with the default implementation, adding no behaviour here.
 */
#include "Modules/DefaultModuleImpl.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, AIModule)
