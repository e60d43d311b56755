/*
 * Loads a level with one mesh and one light and checks that both arrive in the render scene with
 * the values the level and its assets give them. The fixture writes the mesh and material files to
 * a temporary folder and mounts it, so the level can refer to them by path. The test then compares
 * the scene's proxies with those held by the components.
 */
#include "Components/PointLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Content/ContentAssetLoader.h"
#include "Content/ContentMountPoints.h"
#include "ContentWorldFixture.h"
#include "LightSceneProxy.h"
#include "Materials/MaterialRenderProxy.h"
#include "PrimitiveSceneProxy.h"
#include "Rendering/Scene.h"
#include "RenderingThread.h"
#include "TemporaryDirectory.h"

namespace
{
	// The mesh is the actor's root, and the bulb's location is relative to the actor. The override
	// material replaces the mesh's own slot, which is None, so a red tile proves that the override
	// was applied.
	const char* const YardLevel = R"LEVEL(Level
Actor Yard /Script/Engine.Actor
	Location (X=0,Y=0,Z=50)
	Component Floor /Script/Engine.StaticMeshComponent
		Root
		Set StaticMesh=/SceneTest/Tile.Tile
		Set OverrideMaterials=(/SceneTest/Red.Red)
		Set CastShadow=False
	End
	Component Bulb /Script/Engine.PointLightComponent
		Location (X=0,Y=0,Z=100)
		Set Intensity=4.0
		Set AttenuationRadius=300.0
	End
End
)LEVEL";

	// Levels built in a world, with their assets in a temporary folder mounted at /SceneTest/.
	class ContentLevelScene : public FContentWorldFixture
	{
	protected:
		// Destroyed with the fixture, which googletest does after TearDown, so the files exist for
		// as long as the folder is mounted.
		FTemporaryDirectory Temp;

		void SetUp() override
		{
			FContentWorldFixture::SetUp();
			// The mount point and the load hook must be in place before LoadOrFail, because the
			// level refers to assets under /SceneTest/.
			FContentMountPoints::Get().RegisterMountPoint(TEXT("/SceneTest/"), Temp.Path() + TEXT("/"));
			FContentAssetLoader::InstallLoadHook();
			Temp.WriteBytes("Tile.mesh", "StaticMesh\nSlot Top None\nVertex 0 0 0 Normal 0 0 1\nVertex 10 0 0 Normal 0 0 1\n"
			                             "Vertex 0 10 0 Normal 0 0 1\nTriangle 0 1 2\n");
			Temp.WriteBytes("Red.asset", "Asset /Script/Engine.Material\nSet BaseColor=(R=1.0,G=0.0,B=0.0,A=1.0)\n");
		}

		void TearDown() override
		{
			// The base teardown runs first, while the mount point is still registered; the mount
			// point is then removed so that later tests do not see it.
			FContentWorldFixture::TearDown();
			FContentMountPoints::Get().UnRegisterMountPoint(TEXT("/SceneTest/"));
		}
	};
}

TEST_F(ContentLevelScene, PlacedMeshesAndLightsReachTheScene)
{
	LoadOrFail(YardLevel);
	const UStaticMeshComponent* Floor = Component<UStaticMeshComponent>(TEXT("Yard"), TEXT("Floor"));
	const UPointLightComponent* Bulb = Component<UPointLightComponent>(TEXT("Yard"), TEXT("Bulb"));
	ASSERT_NE(Floor, nullptr);
	ASSERT_NE(Bulb, nullptr);
	// Proxies reach the scene through queued render commands, so the queue has to be drained
	// before this thread reads the scene.
	FlushRenderingCommands();

	const FScene& Scene = *World->Scene->GetRenderScene();
	ASSERT_EQ(Scene.GetPrimitives(), TArray<FPrimitiveSceneProxy*>{Floor->SceneProxy});
	const FPrimitiveSceneProxy& Tile = *Floor->SceneProxy;
	ASSERT_NE(Tile.GetGeometry(), nullptr);
	EXPECT_EQ(Tile.GetGeometry()->NumTriangles(), 1);
	EXPECT_FALSE(Tile.CastsShadow());
	EXPECT_EQ(Tile.GetMaterial(0).GetValues().BaseColor, FLinearColor(1.f, 0.f, 0.f, 1.f));
	// The triangle spans 0 to 10 in X and Y, giving a centre of (5,5,0); the actor's height of 50
	// lifts it to (5,5,50).
	EXPECT_TRUE(Tile.GetBounds().Origin.Equals(FVector(5.0, 5.0, 50.0)));

	ASSERT_EQ(Scene.GetLights(), TArray<FLightSceneProxy*>{Bulb->SceneProxy});
	const FLightSceneProxy& Light = *Bulb->SceneProxy;
	// The actor's height of 50 plus the bulb's relative 100 gives 150.
	EXPECT_TRUE(Light.GetPosition().Equals(FVector(0.0, 0.0, 150.0)));
	EXPECT_FLOAT_EQ(Light.GetIntensity(), 4.f);
	EXPECT_FLOAT_EQ(Light.GetAttenuationRadius(), 300.f);
}
