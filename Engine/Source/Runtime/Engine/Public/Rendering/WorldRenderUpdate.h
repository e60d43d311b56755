#pragma once

#include "CoreMinimal.h"

class UWorld;

// The world's scene-capture update, once a frame after the game thread's work: the captures
// requested during the frame and the player's view go to the renderer.
ENGINE_API void UpdateWorldRendering(UWorld* World);
