/*
 * Checks that scene components are mirrored by proxies on the render side. The fixture puts one
 * actor with a plain root into the world, and its helpers attach meshes and lights to that root.
 * Tests change a component on the game side, let the queued render commands run, then read the
 * proxy or the scene's lists. They cover registration, moves, changes of visibility and material,
 * removal, and the render time that flows back from proxy to component. Comparing proxy pointers
 * before and after a change tells an update in place from a rebuild.
 */
#include "RecordingWorldFixture.h"

#include "Components/PointLightComponent.h"
#include "Components/SpotLightComponent.h"
#include "Components/DirectionalLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"
#include "LightSceneProxy.h"
#include "Materials/MaterialRenderProxy.h"
#include "PrimitiveSceneProxy.h"
#include "Rendering/Scene.h"
#include "RenderingThread.h"
#include "SceneTestMeshes.h"

#include <functional>

namespace
{
	// Holds one actor with a registered root, so that moving or hiding the actor acts on whatever
	// the helpers attach to that root.
	class EngineSceneProxies : public FRecordingWorldFixture
	{
	protected:
		void SetUp() override
		{
			// Must come first: spawning the actor needs the world that the base fixture sets up.
			FRecordingWorldFixture::SetUp();
			Actor = Spawn<AActor>(TEXT("Holder"));
			Root = NewObject<USceneComponent>(Actor, TEXT("Root"));
			Actor->SetRootComponent(Root);
			Root->RegisterComponent();
		}

		// The render side once the commands sent so far have run.
		FScene& Scene() const
		{
			// Covers only commands sent before this call. A change made afterwards needs another
			// Scene() or FlushRenderingCommands() before its effect is read.
			FlushRenderingCommands();
			return *World->Scene->GetRenderScene();
		}

		// Mesh and attachment are set before registration, so the first proxy already has its
		// geometry and place. With bRegister false, registering is left to the caller.
		UStaticMeshComponent* MakeMesh(const TCHAR* Name, bool bRegister = true)
		{
			UStaticMeshComponent* Mesh = NewObject<UStaticMeshComponent>(Actor, Name);
			Mesh->SetStaticMesh(SceneTestMeshes::MakeSquare());
			Mesh->SetupAttachment(Root);
			if (bRegister)
			{
				Mesh->RegisterComponent();
			}
			return Mesh;
		}

		// The light is registered with its default settings, so whatever a test sets afterwards
		// has to find its own way to the proxy.
		template <class LightType>
		LightType* MakeLight(const TCHAR* Name)
		{
			LightType* Light = NewObject<LightType>(Actor, Name);
			Light->SetupAttachment(Root);
			Light->RegisterComponent();
			return Light;
		}

		AActor* Actor = nullptr;
		USceneComponent* Root = nullptr;
	};

	// One change to a registered mesh and the test for its effect. ShowsChange gets the proxy the
	// component has after the change, which need not be the one it had before.
	struct FProxyRebuildCase
	{
		const char* Name;
		std::function<void(UStaticMeshComponent*)> Change;
		std::function<bool(const FPrimitiveSceneProxy&)> ShowsChange;
	};

	// Takes the parameter through WithParamInterface, because TestWithParam would bring in
	// testing::Test a second time beside the fixture's.
	class EngineSceneProxyRebuilds : public EngineSceneProxies, public testing::WithParamInterface<FProxyRebuildCase>
	{
	};
}

TEST_F(EngineSceneProxies, GameWorldsHaveASceneAndOtherWorldsNone)
{
	EXPECT_NE(World->GetScene(), nullptr);
	UWorld* Inactive = UWorld::CreateWorld(EWorldType::Inactive, false, TEXT("NoScene"));
	EXPECT_EQ(Inactive->GetScene(), nullptr);

	// Components of a world without a scene register and have no proxy.
	FActorSpawnParameters Parameters;
	AActor* Elsewhere = Inactive->SpawnActor<AActor>(Parameters);
	UStaticMeshComponent* Mesh = NewObject<UStaticMeshComponent>(Elsewhere, TEXT("Mesh"));
	Mesh->SetStaticMesh(SceneTestMeshes::MakeSquare());
	Mesh->RegisterComponent();
	EXPECT_TRUE(Mesh->IsRegistered());
	EXPECT_EQ(Mesh->SceneProxy, nullptr);
	// This world was made by the test itself, so the test also ends it.
	Inactive->DestroyWorld(false);
}

TEST_F(EngineSceneProxies, RegistrationHandsTheComponentsStateToTheScene)
{
	// Moved before the mesh exists, so the location must come with the proxy's creation and not
	// from a later update.
	Actor->SetActorLocation(FVector(0.0, 0.0, 200.0));
	UStaticMeshComponent* Mesh = MakeMesh(TEXT("Mesh"));

	ASSERT_NE(Mesh->SceneProxy, nullptr);
	// The whole list is compared: the mesh is the scene's one primitive, and the plain root adds
	// none.
	EXPECT_EQ(Scene().GetPrimitives(), TArray<FPrimitiveSceneProxy*>{Mesh->SceneProxy});
	const FPrimitiveSceneProxy& Proxy = *Mesh->SceneProxy;
	EXPECT_EQ(Proxy.GetPrimitiveComponentId(), Mesh->GetPrimitiveComponentId());
	EXPECT_EQ(Proxy.GetDescription(), TEXT("Holder.Mesh"));
	// Addresses are compared, so the proxy must share the mesh's geometry and not hold a copy.
	EXPECT_EQ(Proxy.GetGeometry(), &Mesh->GetStaticMesh()->GetGeometry().Get());
	EXPECT_TRUE(Proxy.GetLocalToWorld().GetLocation().Equals(FVector(0.0, 0.0, 200.0)));
	EXPECT_TRUE(Proxy.GetBounds().Origin.Equals(FVector(0.0, 0.0, 200.0)));
	// Extents are half sizes: the 100 x 100 square gives 50 by 50, and 0 in Z because it is flat.
	EXPECT_TRUE(Proxy.GetBounds().BoxExtent.Equals(FVector(50.0, 50.0, 0.0)));
	EXPECT_TRUE(Proxy.IsShownInMainView());
	EXPECT_TRUE(Proxy.IsShownInSceneCapture());
	EXPECT_TRUE(Proxy.CastsShadow());
	// The slot has no material: the renderer draws the default surface.
	EXPECT_EQ(&Proxy.GetMaterial(0), &FMaterialRenderProxy::GetDefault().Get());
}

TEST_F(EngineSceneProxies, MovesReachTheSameProxy)
{
	UStaticMeshComponent* Mesh = MakeMesh(TEXT("Mesh"));
	// Kept to show below that a move updates this proxy in place.
	const FPrimitiveSceneProxy* Proxy = Mesh->SceneProxy;

	Actor->SetActorLocation(FVector(10.0, 20.0, 30.0));
	Mesh->SetRelativeScale3D(FVector(2.0, 2.0, 2.0));
	FlushRenderingCommands();

	EXPECT_EQ(Mesh->SceneProxy, Proxy);
	EXPECT_TRUE(Proxy->GetLocalToWorld().GetLocation().Equals(FVector(10.0, 20.0, 30.0)));
	// The scale of 2 doubles the half size from 50 to 100, and the flat Z stays 0.
	EXPECT_TRUE(Proxy->GetBounds().BoxExtent.Equals(FVector(100.0, 100.0, 0.0)));
}

TEST_P(EngineSceneProxyRebuilds, ChangeReachesTheScene)
{
	UStaticMeshComponent* Mesh = MakeMesh(TEXT("Mesh"));
	GetParam().Change(Mesh);

	ASSERT_NE(Mesh->SceneProxy, nullptr);
	// Exactly one entry, the component's current proxy. An older proxy left behind by a rebuild
	// would fail here.
	EXPECT_EQ(Scene().GetPrimitives(), TArray<FPrimitiveSceneProxy*>{Mesh->SceneProxy});
	EXPECT_TRUE(GetParam().ShowsChange(*Mesh->SceneProxy));
}

// In each of these cases the mesh keeps a proxy and only its contents change, even when it is
// hidden or has lost its mesh. InvisibleThroughItsParent passes true as the second argument so
// that the root's visibility is handed down to its children. CaptureOnly and HiddenInCapture are
// opposites: each checks that one view still shows the mesh while the other does not.
INSTANTIATE_TEST_SUITE_P(
    EngineSceneChanges, EngineSceneProxyRebuilds,
    testing::Values(
        FProxyRebuildCase{"Invisible", [](UStaticMeshComponent* Mesh) { Mesh->SetVisibility(false); },
                          [](const FPrimitiveSceneProxy& Proxy) { return !Proxy.IsShownInMainView() && !Proxy.IsShownInSceneCapture(); }},
        FProxyRebuildCase{"HiddenInGame", [](UStaticMeshComponent* Mesh) { Mesh->SetHiddenInGame(true); },
                          [](const FPrimitiveSceneProxy& Proxy) { return !Proxy.IsVisible(); }},
        FProxyRebuildCase{"InvisibleThroughItsParent",
                          [](UStaticMeshComponent* Mesh) { Mesh->GetAttachParent()->SetVisibility(false, true); },
                          [](const FPrimitiveSceneProxy& Proxy) { return !Proxy.IsVisible(); }},
        FProxyRebuildCase{"OwnerHidden", [](UStaticMeshComponent* Mesh) { Mesh->GetOwner()->SetActorHiddenInGame(true); },
                          [](const FPrimitiveSceneProxy& Proxy) { return !Proxy.IsVisible(); }},
        FProxyRebuildCase{"CaptureOnly", [](UStaticMeshComponent* Mesh) { Mesh->SetVisibleInSceneCaptureOnly(true); },
                          [](const FPrimitiveSceneProxy& Proxy) { return !Proxy.IsShownInMainView() && Proxy.IsShownInSceneCapture(); }},
        FProxyRebuildCase{"HiddenInCapture", [](UStaticMeshComponent* Mesh) { Mesh->SetHiddenInSceneCapture(true); },
                          [](const FPrimitiveSceneProxy& Proxy) { return Proxy.IsShownInMainView() && !Proxy.IsShownInSceneCapture(); }},
        FProxyRebuildCase{"NoShadow", [](UStaticMeshComponent* Mesh) { Mesh->SetCastShadow(false); },
                          [](const FPrimitiveSceneProxy& Proxy) { return !Proxy.CastsShadow(); }},
        FProxyRebuildCase{"NoMesh", [](UStaticMeshComponent* Mesh) { Mesh->SetStaticMesh(nullptr); },
                          [](const FPrimitiveSceneProxy& Proxy) { return Proxy.GetGeometry() == nullptr; }},
        FProxyRebuildCase{
            "Material", [](UStaticMeshComponent* Mesh) { Mesh->SetMaterial(0, SceneTestMeshes::MakeMaterial(FLinearColor::Red)); },
            [](const FPrimitiveSceneProxy& Proxy) { return Proxy.GetMaterial(0).GetValues().BaseColor == FLinearColor::Red; }}),
    [](const testing::TestParamInfo<FProxyRebuildCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EngineSceneProxies, LeavingTheSceneRemovesTheProxy)
{
	UStaticMeshComponent* Unregistered = MakeMesh(TEXT("Unregistered"));
	UStaticMeshComponent* Destroyed = MakeMesh(TEXT("Destroyed"));
	UStaticMeshComponent* Staying = MakeMesh(TEXT("Staying"));

	Unregistered->UnregisterComponent();
	Destroyed->DestroyComponent();

	// The component's pointer is cleared at once on the game side, so it is checked before any
	// flush; the scene's list is checked after one.
	EXPECT_EQ(Unregistered->SceneProxy, nullptr);
	EXPECT_EQ(Destroyed->SceneProxy, nullptr);
	EXPECT_EQ(Scene().GetPrimitives(), TArray<FPrimitiveSceneProxy*>{Staying->SceneProxy});

	Unregistered->RegisterComponent();
	// Registering again makes a new proxy: Staying and Unregistered are now both in the scene.
	EXPECT_EQ(Scene().GetPrimitives().Num(), 2);
}

TEST_F(EngineSceneProxies, ComponentMadeDuringPlayJoinsTheSceneAndFollowsItsLaterParent)
{
	World->BeginPlay();
	// Made with the actor as outer but not attached to its root, which the first move below
	// depends on.
	UStaticMeshComponent* Late = NewObject<UStaticMeshComponent>(Actor, TEXT("Late"));
	Late->SetStaticMesh(SceneTestMeshes::MakeSquare());
	Late->RegisterComponent();
	ASSERT_NE(Late->SceneProxy, nullptr);
	// Play has already begun in this world, so registering alone must bring the component into
	// play.
	EXPECT_TRUE(Late->HasBegunPlay());

	Actor->SetActorLocation(FVector(0.0, 0.0, 500.0));
	FlushRenderingCommands();
	// Moving the actor moves its root. Late has no parent yet and stays at the origin.
	EXPECT_TRUE(Late->SceneProxy->GetLocalToWorld().GetLocation().Equals(FVector::ZeroVector));

	// Snapping drops the component's own offset, so it lands exactly on the root at Z 500.
	Late->AttachToComponent(Root, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	FlushRenderingCommands();
	EXPECT_TRUE(Late->SceneProxy->GetLocalToWorld().GetLocation().Equals(FVector(0.0, 0.0, 500.0)));
}

TEST_F(EngineSceneProxies, RenderTimeWrittenThroughTheProxyReachesTheComponent)
{
	UStaticMeshComponent* Mesh = MakeMesh(TEXT("Mesh"));
	// Enough frames must pass to exceed the 0.2 second window asked about below, or the mesh could
	// still count as recently rendered.
	TickFrames(60);
	EXPECT_FALSE(Mesh->WasRecentlyRendered(0.2f));

	// The test stands in for the renderer, which would write this time when it draws the proxy.
	Mesh->SceneProxy->UpdateLastRenderTime(World->GetTimeSeconds());
	EXPECT_TRUE(Mesh->WasRecentlyRendered(0.2f));

	// A rebuilt proxy writes to the same component.
	Mesh->SetCastShadow(false);
	TickFrames(30);
	EXPECT_FALSE(Mesh->WasRecentlyRendered(0.2f));
	// The proxy is fetched from the component again, as a pointer taken before the shadow change
	// could be stale.
	Mesh->SceneProxy->UpdateLastRenderTime(World->GetTimeSeconds());
	EXPECT_TRUE(Mesh->WasRecentlyRendered(0.2f));
}

TEST_F(EngineSceneProxies, LightsArePlacedWithTheirSettings)
{
	Actor->SetActorLocation(FVector(0.0, 0.0, 300.0));
	UPointLightComponent* Point = MakeLight<UPointLightComponent>(TEXT("Bulb"));
	Point->SetAttenuationRadius(250.f);
	Point->SetLightColor(FLinearColor(1.f, 0.f, 0.f));
	USpotLightComponent* Spot = MakeLight<USpotLightComponent>(TEXT("Spot"));
	// A pitch of -90 degrees turns the forward X axis straight down, the (0, 0, -1) expected
	// below.
	Spot->SetRelativeRotation(FRotator(-90.0, 0.0, 0.0));
	// Deliberately wider than the outer cone of 30 set next, to bring out the limit checked below.
	Spot->SetInnerConeAngle(60.f);
	Spot->SetOuterConeAngle(30.f);
	UDirectionalLightComponent* Sun = MakeLight<UDirectionalLightComponent>(TEXT("Sun"));
	Sun->SetIntensity(3.f);
	Sun->SetCastShadows(false);

	// The flush inside Scene() also brings the three proxies read below up to date, so no setting
	// may change after it.
	ASSERT_EQ(Scene().GetLights().Num(), 3);
	const FLightSceneProxy& PointProxy = *Point->SceneProxy;
	EXPECT_EQ(PointProxy.GetLightType(), ELightType::Point);
	EXPECT_TRUE(PointProxy.GetPosition().Equals(FVector(0.0, 0.0, 300.0)));
	EXPECT_FLOAT_EQ(PointProxy.GetAttenuationRadius(), 250.f);
	EXPECT_EQ(PointProxy.GetColor(), FLinearColor(1.f, 0.f, 0.f));

	const FLightSceneProxy& SpotProxy = *Spot->SceneProxy;
	EXPECT_EQ(SpotProxy.GetLightType(), ELightType::Spot);
	// The tolerance is needed because the cosine of 90 degrees does not come out as exactly 0 in
	// floating point.
	EXPECT_TRUE(SpotProxy.GetDirection().Equals(FVector(0.0, 0.0, -1.0), 1e-9));
	// An inner cone wider than the outer one is drawn as the outer one.
	EXPECT_FLOAT_EQ(SpotProxy.GetOuterConeAngle(), 30.f);
	EXPECT_FLOAT_EQ(SpotProxy.GetInnerConeAngle(), 30.f);

	const FLightSceneProxy& SunProxy = *Sun->SceneProxy;
	EXPECT_EQ(SunProxy.GetLightType(), ELightType::Directional);
	EXPECT_FLOAT_EQ(SunProxy.GetIntensity(), 3.f);
	EXPECT_FALSE(SunProxy.CastsShadows());
	// A directional light has no range, and its proxy reports that as 0.
	EXPECT_FLOAT_EQ(SunProxy.GetAttenuationRadius(), 0.f);
}

TEST_F(EngineSceneProxies, LightsLeaveTheSceneWhenTheyStopLighting)
{
	UPointLightComponent* Light = MakeLight<UPointLightComponent>(TEXT("Bulb"));
	// Usable only until the light is hidden below, since its proxy is removed then.
	const FLightSceneProxy* Before = Light->SceneProxy;
	Actor->SetActorLocation(FVector(0.0, 40.0, 0.0));
	FlushRenderingCommands();
	EXPECT_EQ(Light->SceneProxy, Before);
	EXPECT_TRUE(Before->GetPosition().Equals(FVector(0.0, 40.0, 0.0)));

	Light->SetVisibility(false);
	// Unlike a hidden mesh, which keeps its proxy with flags turned off, a hidden light has none.
	EXPECT_EQ(Light->SceneProxy, nullptr);
	EXPECT_TRUE(Scene().GetLights().IsEmpty());

	// Each reason for not lighting is undone before the next is tried, so an empty list can be due
	// only to the one under test.
	Light->SetVisibility(true);
	Actor->SetActorHiddenInGame(true);
	EXPECT_TRUE(Scene().GetLights().IsEmpty());

	Actor->SetActorHiddenInGame(false);
	Light->SetAffectsWorld(false);
	EXPECT_TRUE(Scene().GetLights().IsEmpty());

	Light->SetAffectsWorld(true);
	EXPECT_EQ(Scene().GetLights(), TArray<FLightSceneProxy*>{Light->SceneProxy});
	Light->UnregisterComponent();
	EXPECT_TRUE(Scene().GetLights().IsEmpty());
}
