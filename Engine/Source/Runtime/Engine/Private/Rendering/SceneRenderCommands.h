#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

// The one door from the game thread to the renderer's copies of the scene: every change to a
// primitive proxy, a light proxy, a material proxy or the scene's lists goes through it, in order.
// Game thread only. The command may run later, on the rendering thread; it must own what it reads.
void EnqueueSceneRenderCommand(TUniqueFunction<void()>&& Command);
