/*
 * Defines the plugin's log category and registers its module.
 */
#include "EnhancedInputModule.h"

#include "Modules/ModuleManager.h"

DEFINE_LOG_CATEGORY(LogEnhancedInput);

IMPLEMENT_MODULE(FEnhancedInputModule, EnhancedInput)
