#include "GameplayTagsLog.h"
#include "Modules/ModuleManager.h"

// The manager reads the project's tags on first use, once the configuration and the types exist.
IMPLEMENT_MODULE(FDefaultModuleImpl, GameplayTags)

DEFINE_LOG_CATEGORY(LogGameplayTags)
