#pragma once

#include "CoreMinimal.h"

class UEngine;

// The running engine; null until the game executable (or a test) creates one.
extern ENGINE_API UEngine* GEngine;

// Frames completed since start-up; the world's tick advances both at the end of its frame.
// GFrameNumber is the number the render thread sees for the frame being built.
extern ENGINE_API uint64 GFrameCounter;
extern ENGINE_API uint32 GFrameNumber;
