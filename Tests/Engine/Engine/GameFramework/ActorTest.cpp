/*
 * Checks the rules an actor keeps about its tags, its owner, its components and its transform.
 * Most tests spawn plain actors, which start without a root component, and attach components by
 * creating them with the actor as outer. The transform test then adds a root, since an actor's
 * place in the world is that of its root.
 */
#include "RecordingWorldFixture.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "TickProbeComponent.h"

using EngineActor = FRecordingWorldFixture;

TEST_F(EngineActor, TagsAnswerByNameIgnoringCase)
{
	AActor* Actor = Spawn<AActor>(TEXT("Tagged"));
	Actor->Tags.Add(TEXT("LightAwarenessComponent:Tagged"));

	EXPECT_TRUE(Actor->ActorHasTag(TEXT("LightAwarenessComponent:Tagged")));
	EXPECT_TRUE(Actor->ActorHasTag(TEXT("lightawarenesscomponent:tagged")));
	EXPECT_FALSE(Actor->ActorHasTag(TEXT("Other")));
	EXPECT_FALSE(Actor->ActorHasTag(NAME_None));
}

TEST_F(EngineActor, OwnershipRefusesLoops)
{
	AActor* Parent = Spawn<AActor>(TEXT("Parent"));
	AActor* Child = Spawn<AActor>(TEXT("Child"));
	Child->SetOwner(Parent);
	// Would close the loop Parent, Child, Parent, so it is refused and Parent stays without an
	// owner. The next call is the shortest loop, an actor owning itself, and must leave Child's
	// earlier owner in place.
	Parent->SetOwner(Child);
	Child->SetOwner(Child);

	EXPECT_EQ(Child->GetOwner(), Parent);
	EXPECT_EQ(Parent->GetOwner(), nullptr);
}

TEST_F(EngineActor, RootComponentMustBeOwnedByTheActor)
{
	AActor* First = Spawn<AActor>(TEXT("First"));
	AActor* Second = Spawn<AActor>(TEXT("Second"));
	// The outer is Second, which makes the component Second's and not First's.
	USceneComponent* Foreign = NewObject<USceneComponent>(Second, TEXT("Foreign"));

	EXPECT_FALSE(First->SetRootComponent(Foreign));
	EXPECT_EQ(First->GetRootComponent(), nullptr);
	EXPECT_TRUE(First->GetActorLocation().Equals(FVector::ZeroVector));
	// With no root there is nothing to move, so the call reports failure.
	EXPECT_FALSE(First->SetActorLocation(FVector(1.0, 2.0, 3.0)));
}

TEST_F(EngineActor, ComponentsAreFoundByClassAmongTheActorsOwn)
{
	AActor* Other = Spawn<AActor>(TEXT("Other"));
	// A probe on another actor, made first, so that a search not limited to the actor's own
	// components would show up.
	NewObject<UTickProbeComponent>(Other, TEXT("OthersProbe"));
	AActor* Actor = Spawn<AActor>(TEXT("Holder"));
	USceneComponent* Scene = NewObject<USceneComponent>(Actor, TEXT("Scene"));
	UTickProbeComponent* Probe = NewObject<UTickProbeComponent>(Actor, TEXT("Probe"));

	EXPECT_EQ(Actor->GetComponentByClass(UTickProbeComponent::StaticClass()), Probe);
	EXPECT_EQ(Actor->FindComponentByClass<USceneComponent>(), Scene);
	EXPECT_EQ(Actor->GetComponentByClass(nullptr), nullptr);
	TArray<UActorComponent*> All;
	Actor->GetComponents(UActorComponent::StaticClass(), All);
	// The components come in the order they were created, and none of them had to be registered.
	EXPECT_EQ(All, (TArray<UActorComponent*>{Scene, Probe}));

	Actor->AddInstanceComponent(Probe);
	EXPECT_EQ(Actor->GetInstanceComponents(), (TArray<UActorComponent*>{Probe}));
	// Passing true destroys the components as well as emptying the list, so Probe becomes invalid
	// and the search by class no longer finds it.
	Actor->ClearInstanceComponents(true);
	EXPECT_TRUE(Actor->GetInstanceComponents().IsEmpty());
	EXPECT_FALSE(IsValid(Probe));
	EXPECT_EQ(Actor->GetComponentByClass(UTickProbeComponent::StaticClass()), nullptr);
}

TEST_F(EngineActor, TransformFollowsTheRootComponent)
{
	AActor* Actor = Spawn<AActor>(TEXT("Holder"));
	USceneComponent* Root = NewObject<USceneComponent>(Actor, TEXT("Root"));
	Root->RegisterComponent();
	ASSERT_TRUE(Actor->SetRootComponent(Root));

	Actor->SetActorLocation(FVector(1.0, 2.0, 3.0));
	Actor->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	Actor->SetActorScale3D(FVector(2.0, 2.0, 2.0));

	EXPECT_TRUE(Root->GetComponentLocation().Equals(FVector(1.0, 2.0, 3.0)));
	EXPECT_TRUE(Actor->GetActorRotation().Equals(FRotator(0.0, 90.0, 0.0), 1e-6));
	// A yaw of 90 degrees turns forward from +X to +Y; the tolerance covers rounding in the
	// rotation.
	EXPECT_TRUE(Actor->GetActorForwardVector().Equals(FVector(0.0, 1.0, 0.0), 1e-6));
	EXPECT_TRUE(Actor->GetActorScale3D().Equals(FVector(2.0, 2.0, 2.0)));
	EXPECT_TRUE(Actor->GetActorTransform().Equals(Root->GetComponentTransform()));
}
