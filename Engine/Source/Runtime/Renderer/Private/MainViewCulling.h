#pragma once

#include "CoreMinimal.h"
#include "SceneRenderView.h"

class FScene;
class UWorld;

// Game thread: the view of the world's player, at the player's viewport size; false for a world
// without a player, which has no main view.
bool FindMainView(const UWorld& World, FSceneRenderView& OutView);

// Game thread: enqueues the culling of the main view. On the rendering thread, every primitive the
// view shows whose bounds meet the view's volume is marked as rendered at WorldSeconds. There is no
// occlusion culling: a primitive behind another still counts as seen.
void EnqueueMainViewCulling(FScene& Scene, FSceneRenderView View, double WorldSeconds);

// Rendering thread: what EnqueueMainViewCulling's command does; returns how many it marked.
int32 MarkPrimitivesInView(const FScene& Scene, const FSceneRenderView& View, double WorldSeconds);
