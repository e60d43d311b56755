#pragma once

#include "CoreMinimal.h"

// Content loading: what was loaded, and why a load failed.
ENGINE_API DECLARE_LOG_CATEGORY_EXTERN(LogContent, Log, All);
