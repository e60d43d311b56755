#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "Engine/EngineTypes.h"
#include "ShowFlags.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "SceneCaptureComponent.generated.h"

// Which primitives a capture draws.
UENUM()
enum ESceneCapturePrimitiveRenderMode : int
{
	PRM_LegacySceneCapture,
	PRM_RenderScenePrimitives,
	// Only ShowOnlyComponents and the primitives of ShowOnlyActors.
	PRM_UseShowOnlyList,
};

// What a capture writes into its target.
UENUM()
enum ESceneCaptureSource : int
{
	SCS_SceneColorHDR,
	SCS_SceneColorHDRNoAlpha,
	SCS_FinalColorLDR,
	SCS_SceneColorSceneDepth,
	SCS_SceneDepth,
	SCS_DeviceDepth,
	SCS_Normal,
	SCS_BaseColor,
	SCS_FinalColorHDR,
	SCS_FinalToneCurveHDR,
};

// One show flag set by name, as content sets them.
USTRUCT(BlueprintType)
struct FEngineShowFlagsSetting
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	FString ShowFlagName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	bool Enabled = false;
};

// A view of the scene rendered into a texture on request. Requests queue the capture for the
// world's next scene-capture update, after the game thread's frame; the rendering thread then draws
// it. Everything here is game thread only.
UCLASS(abstract)
class ENGINE_API USceneCaptureComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	USceneCaptureComponent();
	explicit USceneCaptureComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	TEnumAsByte<ESceneCapturePrimitiveRenderMode> PrimitiveRenderMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	TEnumAsByte<ESceneCaptureSource> CaptureSource;

	// Captured at every scene-capture update, requested or not.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	bool bCaptureEveryFrame;

	// Captured after every move.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	bool bCaptureOnMovement;

	// Nothing of a capture's rendering is kept between captures here, so this changes nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	bool bAlwaysPersistRenderingState;

	// Primitives the capture does not draw; they still cast their shadows.
	UPROPERTY()
	TArray<TWeakObjectPtr<UPrimitiveComponent>> HiddenComponents;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	TArray<TObjectPtr<AActor>> HiddenActors;

	UPROPERTY()
	TArray<TWeakObjectPtr<UPrimitiveComponent>> ShowOnlyComponents;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	TArray<TObjectPtr<AActor>> ShowOnlyActors;

	// Primitives farther than this from the capture are not drawn; 0 or less draws at any distance.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	float MaxViewDistanceOverride;

	// There is no ray tracing here: the renderer always traces the same way.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	bool bUseRayTracingIfEnabled;

	// Applied to ShowFlags at registration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	TArray<FEngineShowFlagsSetting> ShowFlagSettings;

	// The capture is carried out only when the system's detail mode is at least this.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = SceneCapture)
	TEnumAsByte<EDetailMode> DetailMode;

	// The main-view settings: this renderer draws every capture alone, at its target's size, so they
	// are kept for the code that sets them and change nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MainView)
	bool bMainViewFamily;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MainView)
	bool bMainViewResolution;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MainView)
	bool bMainViewCamera;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MainView)
	bool bInheritMainViewCameraPostProcessSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MainView)
	FIntPoint MainViewResolutionDivisor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = MainView)
	bool bRenderInMainRenderer;

	FEngineShowFlags ShowFlags;

	// The system's detail mode, DM_Epic unless set.
	static EDetailMode GetSystemDetailMode();
	static void SetSystemDetailMode(EDetailMode NewDetailMode);

	// Whether a request would be carried out now: in a world with a scene, visible, not hidden in
	// game and not above the system's detail mode.
	bool CanCapture() const;

	// Whether the capture waits for the next scene-capture update.
	bool IsCaptureQueued() const;

	// The world's scene-capture update: carries out the queued requests and the captures of every
	// frame, each once, in the order requested.
	static void UpdateDeferredCaptures(UWorld* World);

	// Every capture registered in the world, in registration order.
	static TArray<USceneCaptureComponent*> GetCapturesInWorld(const UWorld* World);

protected:
	// Queues the capture once for the next scene-capture update; ignored when CanCapture is false.
	void QueueDeferredCapture();

	virtual void OnRegister() override;
	virtual void OnUnregister() override;
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) override;

private:
	void InitializeDefaults();
	void ApplyShowFlagSettings();
};
