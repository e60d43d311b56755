/*
 * Registers the primary game module and defines its two log categories.
 */
#include "Kelvoda.h"

#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Kelvoda, "Kelvoda");

DEFINE_LOG_CATEGORY(LogKelvoda)
DEFINE_LOG_CATEGORY(LogTemplateCharacter)
