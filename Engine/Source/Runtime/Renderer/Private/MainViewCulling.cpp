/*
 * Turns the first player's camera into a scene view and uses it to stamp a last render time on
 * primitives, without drawing a pixel. The view is filled on the game thread, moved by value into
 * a render command, and tested there against each primitive's flags and bounding sphere.
 */
#include "MainViewCulling.h"

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"

#include "PrimitiveSceneProxy.h"
#include "RenderingThread.h"
#include "Rendering/Scene.h"

bool FindMainView(const UWorld& World, FSceneRenderView& OutView)
{
	const APlayerController* Player = World.GetFirstPlayerController();
	if (!Player)
	{
		return false;
	}
	const FMinimalViewInfo PlayerView = Player->GetPlayerView();
	int32 Width = 0;
	int32 Height = 0;
	Player->GetViewportSize(Width, Height);
	// Starting from a fresh view drops hidden lists and limits that a reused OutView may hold.
	// When there is no player, OutView is left as it was.
	OutView = FSceneRenderView();
	OutView.Origin = PlayerView.Location;
	OutView.SetRotation(PlayerView.Rotation);
	OutView.Projection = PlayerView.ProjectionMode;
	OutView.FOVDegrees = PlayerView.FOV;
	OutView.OrthoWidth = PlayerView.OrthoWidth;
	// A viewport reporting 0 by 0 becomes 1 by 1, so the aspect ratio Height / Width does not
	// divide by zero.
	OutView.Width = FMath::Max(Width, 1);
	OutView.Height = FMath::Max(Height, 1);
	OutView.bIsSceneCapture = false;
	return true;
}

void EnqueueMainViewCulling(FScene& Scene, FSceneRenderView View, double WorldSeconds)
{
	FScene* ScenePtr = &Scene;
	ENQUEUE_RENDER_COMMAND(CullMainViewCommand)
	([ScenePtr, View = MoveTemp(View), WorldSeconds](FRHICommandListImmediate&) { MarkPrimitivesInView(*ScenePtr, View, WorldSeconds); });
}

int32 MarkPrimitivesInView(const FScene& Scene, const FSceneRenderView& View, double WorldSeconds)
{
	check(IsInRenderingThread());
	int32 Marked = 0;
	for (const FPrimitiveSceneProxy* Proxy : Scene.GetPrimitives())
	{
		const FBoxSphereBounds& Bounds = Proxy->GetBounds();
		if (View.Draws(*Proxy) && View.IntersectsSphere(Bounds.Origin, Bounds.SphereRadius))
		{
			Proxy->UpdateLastRenderTime(WorldSeconds);
			++Marked;
		}
	}
	return Marked;
}
