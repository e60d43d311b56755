#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class USceneCaptureComponent2D;
class UTextureRenderTarget2D;
class UWorld;

// The scene renderer as the engine calls it, on the game thread. It reads the captures and the
// player's view there and hands copies to the rendering thread, which draws from the world's scene.
// The module is optional: a program that does not link it draws nothing.
class ENGINE_API IRendererModule : public IModuleInterface
{
public:
	// Each capture into its target, in order; captures without a target are skipped.
	virtual void RenderSceneCaptures(UWorld* World, TConstArrayView<USceneCaptureComponent2D*> Captures) = 0;

	// Culls the player's view of the world and marks each primitive it sees as rendered now.
	virtual void RenderMainView(UWorld* World) = 0;

	// Draws the player's view into Target at the target's size, as a picture of what the player
	// sees; false for a world without a player or a target without a resource.
	virtual bool RenderPlayerView(UWorld* World, UTextureRenderTarget2D* Target) = 0;

	// The linked renderer, loaded on first use; null when the program has none.
	static IRendererModule* Get();
};
