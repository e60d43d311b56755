/*
 * Declares the plugin's log category and a module class that keeps the interface's defaults.
 */
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

ENHANCEDINPUT_API DECLARE_LOG_CATEGORY_EXTERN(LogEnhancedInput, Log, All);

class FEnhancedInputModule : public IModuleInterface
{
};
