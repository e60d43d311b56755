/*
 * Defines the LogNiagara category and registers the Niagara module under its name.
 */
#include "NiagaraModule.h"

#include "Modules/ModuleManager.h"

DEFINE_LOG_CATEGORY(LogNiagara);

IMPLEMENT_MODULE(FNiagaraModule, Niagara)
