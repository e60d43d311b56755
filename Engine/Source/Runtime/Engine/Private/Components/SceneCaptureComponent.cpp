/*
 * Decides when a scene capture may run and gathers the captures due in a world. While registered,
 * a capture is listed in FSceneCaptureRegistry; a movement or an explicit request queues it there.
 * UpdateDeferredCaptures then takes the queued and every-frame captures, keeps the 2D ones that
 * can still capture, and passes them to the renderer in one call. CanCapture guards both queueing
 * and rendering.
 */
#include "Components/SceneCaptureComponent.h"

#include "Components/SceneCaptureComponent2D.h"
#include "Engine/World.h"
#include "EngineLogs.h"
#include "RendererInterface.h"
#include "SceneCaptureRegistry.h"

namespace
{
	// Shared by all captures in the process; CanCapture refuses a component whose DetailMode is
	// above it.
	EDetailMode SystemDetailMode = DM_Epic;
}

USceneCaptureComponent::USceneCaptureComponent() : ShowFlags(ESFIM_Game)
{
	InitializeDefaults();
}

USceneCaptureComponent::USceneCaptureComponent(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), ShowFlags(ESFIM_Game)
{
	InitializeDefaults();
}

void USceneCaptureComponent::InitializeDefaults()
{
	PrimitiveRenderMode = PRM_RenderScenePrimitives;
	CaptureSource = SCS_SceneColorHDR;
	bCaptureEveryFrame = true;
	bCaptureOnMovement = true;
	bAlwaysPersistRenderingState = false;
	MaxViewDistanceOverride = -1.f;
	bUseRayTracingIfEnabled = false;
	DetailMode = DM_Epic;
	bMainViewFamily = false;
	bMainViewResolution = false;
	bMainViewCamera = false;
	bInheritMainViewCameraPostProcessSettings = false;
	MainViewResolutionDivisor = FIntPoint(1, 1);
	bRenderInMainRenderer = false;
}

EDetailMode USceneCaptureComponent::GetSystemDetailMode()
{
	return SystemDetailMode;
}

void USceneCaptureComponent::SetSystemDetailMode(EDetailMode NewDetailMode)
{
	SystemDetailMode = NewDetailMode;
}

bool USceneCaptureComponent::CanCapture() const
{
	const UWorld* World = GetWorld();
	return World && World->Scene && IsRegistered() && IsVisible() && DetailMode <= SystemDetailMode;
}

bool USceneCaptureComponent::IsCaptureQueued() const
{
	return FSceneCaptureRegistry::Get().IsQueued(GetWorld(), this);
}

void USceneCaptureComponent::QueueDeferredCapture()
{
	if (CanCapture())
	{
		FSceneCaptureRegistry::Get().Queue(GetWorld(), this);
	}
}

void USceneCaptureComponent::UpdateDeferredCaptures(UWorld* World)
{
	TArray<USceneCaptureComponent2D*> Captures;
	// Taking the captures empties the queue, so a request that fails the test below is dropped
	// rather than retried at the next update. The same holds when there is no renderer.
	for (USceneCaptureComponent* Capture : FSceneCaptureRegistry::Get().TakeCapturesToUpdate(World))
	{
		// Hidden since the request: not carried out.
		USceneCaptureComponent2D* Capture2D = Cast<USceneCaptureComponent2D>(Capture);
		if (Capture2D && Capture2D->CanCapture())
		{
			Captures.Add(Capture2D);
		}
	}
	IRendererModule* Renderer = IRendererModule::Get();
	if (Renderer && Captures.Num() > 0)
	{
		Renderer->RenderSceneCaptures(World, Captures);
	}
}

TArray<USceneCaptureComponent*> USceneCaptureComponent::GetCapturesInWorld(const UWorld* World)
{
	return FSceneCaptureRegistry::Get().GetRegistered(World);
}

void USceneCaptureComponent::OnRegister()
{
	Super::OnRegister();
	// The flags are settled before the registry can hand this capture out for an update.
	ApplyShowFlagSettings();
	FSceneCaptureRegistry::Get().Register(GetWorld(), this);
}

void USceneCaptureComponent::OnUnregister()
{
	// Leaving the registry also cancels a waiting request, so no update renders this capture after
	// it has unregistered.
	FSceneCaptureRegistry::Get().Unregister(GetWorld(), this);
	Super::OnUnregister();
}

void USceneCaptureComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	if (bCaptureOnMovement && IsRegistered())
	{
		// Several moves between two updates cost one capture, because the registry ignores a
		// request for a capture that already waits.
		QueueDeferredCapture();
	}
}

void USceneCaptureComponent::ApplyShowFlagSettings()
{
	// Settings are laid over the existing ShowFlags: flags not listed keep their values, and when
	// a name is listed twice the later entry wins.
	for (const FEngineShowFlagsSetting& Setting : ShowFlagSettings)
	{
		const int32 Index = FEngineShowFlags::FindIndexByName(*Setting.ShowFlagName);
		if (Index == INDEX_NONE)
		{
			UE_LOG(LogEngine, Warning,
			       TEXT("%s: no show flag is named \"%s\"; the setting is ignored. Use one of the flags of FEngineShowFlags."),
			       *GetPathName(), *Setting.ShowFlagName);
			continue;
		}
		ShowFlags.SetSingleFlag(Index, Setting.Enabled);
	}
}
