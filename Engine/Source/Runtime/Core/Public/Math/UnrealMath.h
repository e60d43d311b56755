#pragma once

// Everything math in one include, for CoreMinimal.h.
#include "Math/UnrealMathUtility.h"
