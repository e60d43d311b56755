#pragma once

#include "CoreMinimal.h"
#include "Logging/LogMacros.h"

/** Where the JSON module reports misused values, missing fields and writer mistakes. */
JSON_API DECLARE_LOG_CATEGORY_EXTERN(LogJson, Warning, All);
