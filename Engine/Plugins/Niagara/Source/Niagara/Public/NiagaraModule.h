/*
 * Declares the plug-in's log category and a module class that keeps the default interface
 * behaviour.
 */
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

NIAGARA_API DECLARE_LOG_CATEGORY_EXTERN(LogNiagara, Log, All);

class FNiagaraModule : public IModuleInterface
{
};
