/*
 * Declares the module's two log categories for the files that include it.
 */
#pragma once

#include "CoreMinimal.h"

DECLARE_LOG_CATEGORY_EXTERN(LogKelvoda, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogTemplateCharacter, Log, All);
