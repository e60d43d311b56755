#pragma once

#include "CoreMinimal.h"
#include "RendererInterface.h"

// The scene renderer: draws captures into their targets and marks what the player's view sees.
class FRendererModule : public IRendererModule
{
public:
	virtual void RenderSceneCaptures(UWorld* World, TConstArrayView<USceneCaptureComponent2D*> Captures) override;
	virtual void RenderMainView(UWorld* World) override;
	virtual bool RenderPlayerView(UWorld* World, UTextureRenderTarget2D* Target) override;
};
