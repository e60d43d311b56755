/*
 * Defines the engine pointer, null until set, and the frame counters.
 */
#include "EngineGlobals.h"

UEngine* GEngine = nullptr;
uint64 GFrameCounter = 0;
uint32 GFrameNumber = 1;
