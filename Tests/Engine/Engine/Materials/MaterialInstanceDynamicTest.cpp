/*
 * Checks how scalar parameters set on a dynamic material instance turn into the colours that are
 * drawn. The parameterised cases set overrides on an instance of one small material and compare
 * the resulting render values. Further tests follow a lookup through a chain of instances, and
 * through an instance with no parent. The last one uses a world with a scene and checks that a
 * later parameter change reaches the render side without a new scene proxy.
 */
#include "RecordingWorldFixture.h"

#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Materials/MaterialRenderProxy.h"
#include "PrimitiveSceneProxy.h"
#include "RenderingThread.h"
#include "SceneTestMeshes.h"

namespace
{
	// Base colour (0.5, 0.25, 1) scaled by "Tint", emissive (0.2, 0.2, 0.2) scaled by "Glow"; "Unused" scales nothing.
	UMaterial* MakeParameterisedMaterial()
	{
		UMaterial* Material = SceneTestMeshes::MakeMaterial(FLinearColor(0.5f, 0.25f, 1.f), FLinearColor(0.2f, 0.2f, 0.2f));
		// Glow defaults to 0, so the emissive colour is black until an instance overrides it,
		// while Tint at 1 leaves the base colour as it is.
		Material->ScalarParameters = {{TEXT("Tint"), 1.f, EMaterialScalarTarget::BaseColor},
		                              {TEXT("Glow"), 0.f, EMaterialScalarTarget::EmissiveColor},
		                              {TEXT("Unused"), 3.f, EMaterialScalarTarget::None}};
		return Material;
	}

	struct FInstanceValuesCase
	{
		const char* Name;
		// Applied in array order; a name may appear twice, which the SetTwice case relies on.
		TArray<TPair<FName, float>> Overrides;
		FLinearColor ExpectedBase;
		FLinearColor ExpectedEmissive;
	};

	class EngineMaterialValues : public testing::TestWithParam<FInstanceValuesCase>
	{
	};

	// Gives the tests that need a world a suite name of their own.
	class EngineMaterialInstanceInScene : public FRecordingWorldFixture
	{
	};
}

TEST_P(EngineMaterialValues, ParametersScaleTheirColour)
{
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(MakeParameterisedMaterial(), nullptr);
	for (const TPair<FName, float>& Override : GetParam().Overrides)
	{
		Instance->SetScalarParameterValue(Override.Key, Override.Value);
	}
	const FMaterialRenderValues Values = Instance->GetRenderValues();
	// Each colour is the material's own times its parameter, without a clamp at 1: Tint 2 turns
	// (0.5, 0.25, 1) into (1, 0.5, 2).
	EXPECT_EQ(Values.BaseColor, GetParam().ExpectedBase);
	EXPECT_EQ(Values.EmissiveColor, GetParam().ExpectedEmissive);
}

// The Name of each row becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EngineMaterials, EngineMaterialValues,
    testing::Values(
        FInstanceValuesCase{"Defaults", {}, FLinearColor(0.5f, 0.25f, 1.f), FLinearColor(0.f, 0.f, 0.f)},
        FInstanceValuesCase{"Tint", {{TEXT("Tint"), 2.f}}, FLinearColor(1.f, 0.5f, 2.f), FLinearColor(0.f, 0.f, 0.f)},
        FInstanceValuesCase{"Glow", {{TEXT("Glow"), 5.f}}, FLinearColor(0.5f, 0.25f, 1.f), FLinearColor(1.f, 1.f, 1.f)},
        // The last value set counts; a name the material lacks changes nothing.
        FInstanceValuesCase{
            "SetTwice", {{TEXT("Tint"), 4.f}, {TEXT("Tint"), 0.5f}}, FLinearColor(0.25f, 0.125f, 0.5f), FLinearColor(0.f, 0.f, 0.f)},
        FInstanceValuesCase{
            "UnknownAndUnused", {{TEXT("Nope"), 9.f}, {TEXT("Unused"), 9.f}}, FLinearColor(0.5f, 0.25f, 1.f), FLinearColor(0.f, 0.f, 0.f)}),
    [](const testing::TestParamInfo<FInstanceValuesCase>& Info) { return std::string(Info.param.Name); });

TEST(EngineMaterialInstance, ReadsThroughItsParentChain)
{
	UMaterial* Material = MakeParameterisedMaterial();
	UMaterialInstanceDynamic* Parent = UMaterialInstanceDynamic::Create(Material, nullptr);
	Parent->SetScalarParameterValue(TEXT("Tint"), 2.f);
	UMaterialInstanceDynamic* Child = UMaterialInstanceDynamic::Create(Parent, nullptr, TEXT("Child"));
	Child->SetScalarParameterValue(TEXT("Glow"), 1.f);

	// The whole chain is walked down to the material at its root; the direct parent is another
	// instance.
	EXPECT_EQ(Child->GetMaterial(), Material);
	EXPECT_EQ(Child->GetName(), TEXT("Child"));
	EXPECT_FLOAT_EQ(Child->K2_GetScalarParameterValue(TEXT("Tint")), 2.f);
	// Child sets only Glow, so the Tint of 2 has to come from Parent, and 0.5 x 2 gives 1.
	EXPECT_EQ(Child->GetRenderValues().BaseColor, FLinearColor(1.f, 0.5f, 2.f));
	EXPECT_EQ(Child->GetRenderValues().EmissiveColor, FLinearColor(0.2f, 0.2f, 0.2f));
}

TEST(EngineMaterialInstance, WithoutParentDrawsTheDefaultAndKeepsItsValues)
{
	UMaterialInstanceDynamic* Orphan = UMaterialInstanceDynamic::Create(nullptr, nullptr);
	// No material declares this name here, yet the value is stored and can be read back.
	Orphan->SetScalarParameterValue(TEXT("MatSensitivity"), 2.5f);

	EXPECT_EQ(Orphan->GetMaterial(), nullptr);
	EXPECT_FLOAT_EQ(Orphan->K2_GetScalarParameterValue(TEXT("MatSensitivity")), 2.5f);
	EXPECT_EQ(Orphan->GetRenderValues(), FMaterialRenderValues());
}

TEST_F(EngineMaterialInstanceInScene, ParameterChangeReachesTheProxyDrawingIt)
{
	AActor* Actor = Spawn<AActor>(TEXT("Holder"));
	UStaticMeshComponent* Mesh = NewObject<UStaticMeshComponent>(Actor, TEXT("Mesh"));
	Mesh->SetStaticMesh(SceneTestMeshes::MakeSquare());
	UMaterialInstanceDynamic* Instance = UMaterialInstanceDynamic::Create(MakeParameterisedMaterial(), Mesh);
	Mesh->SetMaterial(0, Instance);
	Mesh->RegisterComponent();
	const FPrimitiveSceneProxy* Proxy = Mesh->SceneProxy;
	ASSERT_NE(Proxy, nullptr);

	Instance->SetScalarParameterValue(TEXT("Glow"), 5.f);
	// The new value travels by render command, so it must have run before the proxy is read.
	FlushRenderingCommands();

	// The proxy is not rebuilt: it shares the instance's render copy.
	EXPECT_EQ(Mesh->SceneProxy, Proxy);
	EXPECT_EQ(Proxy->GetMaterial(0).GetValues().EmissiveColor, FLinearColor(1.f, 1.f, 1.f));
	EXPECT_EQ(Mesh->GetMaterial(0), Instance);
}
