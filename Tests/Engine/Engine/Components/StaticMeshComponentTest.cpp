/*
 * Checks a static mesh component's material slots, bounds and lookup through its owner. The
 * fixture builds an actor whose root is a registered component with a one-slot square mesh, so
 * each test starts from the same state and only then overrides materials, moves the actor or drops
 * the mesh.
 */
#include "RecordingWorldFixture.h"

#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"
#include "SceneTestMeshes.h"

namespace
{
	class EngineStaticMeshComponent : public FRecordingWorldFixture
	{
	protected:
		void SetUp() override
		{
			FRecordingWorldFixture::SetUp();
			Actor = Spawn<AActor>(TEXT("Holder"));
			SlotMaterial = SceneTestMeshes::MakeMaterial(FLinearColor::Green);
			Mesh = NewObject<UStaticMeshComponent>(Actor, TEXT("Mesh"));
			Mesh->SetStaticMesh(SceneTestMeshes::MakeSquare(SlotMaterial));
			Actor->SetRootComponent(Mesh);
			Mesh->RegisterComponent();
		}

		AActor* Actor = nullptr;
		UMaterial* SlotMaterial = nullptr;
		UStaticMeshComponent* Mesh = nullptr;
	};
}

TEST_F(EngineStaticMeshComponent, OverridesReplaceTheMeshsMaterialsSlotBySlot)
{
	UMaterial* Override = SceneTestMeshes::MakeMaterial(FLinearColor::Red);
	EXPECT_EQ(Mesh->GetNumMaterials(), 1);
	EXPECT_EQ(Mesh->GetMaterial(0), SlotMaterial);

	Mesh->SetMaterial(0, Override);
	EXPECT_EQ(Mesh->GetMaterial(0), Override);
	EXPECT_EQ(Mesh->GetStaticMesh()->GetMaterial(0), SlotMaterial);

	// A slot past the mesh's own grows the list; a negative one is ignored.
	Mesh->SetMaterial(2, Override);
	Mesh->SetMaterial(-1, Override);
	EXPECT_EQ(Mesh->GetNumMaterials(), 3);
	// The slot between has neither an override nor a mesh material, so it reads as null.
	EXPECT_EQ(Mesh->GetMaterials(), (TArray<UMaterialInterface*>{Override, nullptr, Override}));

	// Setting null clears the override, and the slot falls back to the mesh's own material.
	Mesh->SetMaterial(0, nullptr);
	EXPECT_EQ(Mesh->GetMaterial(0), SlotMaterial);
}

TEST_F(EngineStaticMeshComponent, BoundsFollowTheMeshAndTheTransform)
{
	Actor->SetActorTransform(FTransform(FRotator(0.0, 0.0, 90.0), FVector(0.0, 0.0, 100.0), FVector(2.0, 2.0, 2.0)));

	// Rolled 90 degrees the square stands in the XZ plane, twice its size.
	EXPECT_TRUE(Mesh->Bounds.Origin.Equals(FVector(0.0, 0.0, 100.0), 1e-9));
	// The third rotator argument is roll, which turns the square's Y extent into Z: a half size of
	// 50 scaled by 2 gives 100, and the flat axis stays 0.
	EXPECT_TRUE(Mesh->Bounds.BoxExtent.Equals(FVector(100.0, 0.0, 100.0), 1e-9)) << TCHAR_TO_UTF8(*Mesh->Bounds.BoxExtent.ToString());

	// The return value tells whether the mesh changed, so setting the current mesh again yields
	// false.
	EXPECT_FALSE(Mesh->SetStaticMesh(Mesh->GetStaticMesh()));
	EXPECT_TRUE(Mesh->SetStaticMesh(nullptr));
	EXPECT_TRUE(Mesh->Bounds.BoxExtent.IsZero());
	// Without a mesh the bounds shrink to a point at the component's location.
	EXPECT_TRUE(Mesh->Bounds.Origin.Equals(FVector(0.0, 0.0, 100.0), 1e-9));
}

TEST_F(EngineStaticMeshComponent, IsFoundAsTheOwnersMeshComponent)
{
	NewObject<USceneComponent>(Actor, TEXT("Plain"))->RegisterComponent();
	EXPECT_EQ(Actor->GetComponentByClass(UMeshComponent::StaticClass()), Mesh);
	TArray<UPrimitiveComponent*> Primitives;
	Actor->GetComponents(Primitives);
	EXPECT_EQ(Primitives, TArray<UPrimitiveComponent*>{Mesh});
}
