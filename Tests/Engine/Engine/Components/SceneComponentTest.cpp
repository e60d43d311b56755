/*
 * Checks the attachment tree of scene components and the transforms worked out through it. The
 * fixture builds a root that is moved, turned and scaled, and a child that starts unattached, so
 * each test chooses how to attach it. World values follow from the relative ones and the parent's
 * transform: scale, then rotate, then move. The tests also cover detaching, refused attachments,
 * visibility and attachment deferred until registration.
 */
#include "RecordingWorldFixture.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"

namespace
{
	// Parent is the actor's root, so moving the actor moves Parent and what hangs from it. Its yaw
	// of 90 degrees and scale of 2 make a missed rotation or scale show up in the expected
	// numbers.
	class EngineSceneAttachment : public FRecordingWorldFixture
	{
	protected:
		void SetUp() override
		{
			FRecordingWorldFixture::SetUp();
			Actor = Spawn<AActor>(TEXT("Holder"));
			Parent = MakeComponent(TEXT("Parent"));
			Actor->SetRootComponent(Parent);
			Parent->SetWorldTransform(FTransform(FRotator(0.0, 90.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(2.0, 2.0, 2.0)));
			Child = MakeComponent(TEXT("Child"));
			// Child has no parent yet, so this world location is also its relative one, which the
			// KeepRelative tests rely on.
			Child->SetWorldLocation(FVector(0.0, 0.0, 50.0));
		}

		// Registers the component at once and leaves it unattached. A test that needs the time
		// before registration has to create its component itself.
		USceneComponent* MakeComponent(const TCHAR* Name)
		{
			USceneComponent* Component = NewObject<USceneComponent>(Actor, Name);
			Component->RegisterComponent();
			return Component;
		}

		AActor* Actor = nullptr;
		USceneComponent* Parent = nullptr;
		USceneComponent* Child = nullptr;
	};

	// One rule for each part of the transform, with the values expected after attaching. The
	// location is checked in both spaces, since keeping one of them changes the other.
	struct FAttachCase
	{
		const char* Name;
		EAttachmentRule Location;
		EAttachmentRule Rotation;
		EAttachmentRule Scale;
		FVector ExpectedRelativeLocation;
		FVector ExpectedWorldLocation;
		FVector ExpectedRelativeScale;
	};

	class SceneAttachmentRules : public EngineSceneAttachment, public testing::WithParamInterface<FAttachCase>
	{
	};
}

// The parent sits at (100, 0, 0), turned 90 degrees about Z, scaled 2; the child at (0, 0, 50).
TEST_P(SceneAttachmentRules, ApplyToEachPartOfTheTransform)
{
	const FAttachCase& Case = GetParam();
	ASSERT_TRUE(Child->AttachToComponent(Parent, FAttachmentTransformRules(Case.Location, Case.Rotation, Case.Scale, false)));

	EXPECT_TRUE(Child->GetRelativeLocation().Equals(Case.ExpectedRelativeLocation, 1e-6))
	    << TCHAR_TO_UTF8(*Child->GetRelativeLocation().ToString());
	EXPECT_TRUE(Child->GetComponentLocation().Equals(Case.ExpectedWorldLocation, 1e-6))
	    << TCHAR_TO_UTF8(*Child->GetComponentLocation().ToString());
	EXPECT_TRUE(Child->GetRelativeScale3D().Equals(Case.ExpectedRelativeScale, 1e-6));
	EXPECT_EQ(Child->GetAttachParent(), Parent);
	EXPECT_TRUE(Parent->GetAttachChildren().Contains(Child));
}

// KeepRelative takes (0, 0, 50) times 2 plus the parent's position, giving (100, 0, 100).
// KeepWorld goes backwards: (0, 0, 50) minus (100, 0, 0) is (-100, 0, 50), turned back by 90
// degrees it is (0, 100, 50), and halved (0, 50, 25). Keeping a world scale of 1 under a parent of
// 2 needs a relative 0.5, whereas snapping sets the relative scale to 1.
INSTANTIATE_TEST_SUITE_P(
    EngineAttachRules, SceneAttachmentRules,
    testing::Values(FAttachCase{"KeepRelative", EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative, EAttachmentRule::KeepRelative,
                                FVector(0.0, 0.0, 50.0), FVector(100.0, 0.0, 100.0), FVector(1.0, 1.0, 1.0)},
                    FAttachCase{"KeepWorld", EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld, EAttachmentRule::KeepWorld,
                                FVector(0.0, 50.0, 25.0), FVector(0.0, 0.0, 50.0), FVector(0.5, 0.5, 0.5)},
                    FAttachCase{"SnapToTarget", EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                FVector(0.0, 0.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(1.0, 1.0, 1.0)},
                    FAttachCase{"SnapLocationKeepWorldScale", EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget,
                                EAttachmentRule::KeepWorld, FVector(0.0, 0.0, 0.0), FVector(100.0, 0.0, 0.0), FVector(0.5, 0.5, 0.5)}),
    [](const testing::TestParamInfo<FAttachCase>& Info) { return std::string(Info.param.Name); });

TEST_F(EngineSceneAttachment, ChildFollowsWhenTheParentMoves)
{
	Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
	USceneComponent* Grandchild = MakeComponent(TEXT("Grandchild"));
	Grandchild->AttachToComponent(Child, FAttachmentTransformRules::KeepRelativeTransform);
	Grandchild->SetRelativeLocation(FVector(10.0, 0.0, 0.0));

	// Only the location changes; the root keeps its yaw and scale, and both still apply to the two
	// levels below it.
	Actor->SetActorLocation(FVector(0.0, 0.0, 0.0));

	// Relative (0, 0, 50) under scale 2 is 100 up; (10, 0, 0) under a 90-degree yaw and scale 2 is 20 along Y.
	EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(0.0, 0.0, 100.0), 1e-6));
	EXPECT_TRUE(Grandchild->GetComponentLocation().Equals(FVector(0.0, 20.0, 100.0), 1e-6))
	    << TCHAR_TO_UTF8(*Grandchild->GetComponentLocation().ToString());
	EXPECT_TRUE(Grandchild->GetForwardVector().Equals(FVector(0.0, 1.0, 0.0), 1e-6));
	EXPECT_TRUE(Actor->GetActorForwardVector().Equals(FVector(0.0, 1.0, 0.0), 1e-6));
}

// Each setter takes a world value and stores the relative one that produces it under the parent.
// The target (100, 20, 0) is 20 along Y from the parent; turned back by 90 degrees that is 20
// along X, and divided by the scale it is 10.
TEST_F(EngineSceneAttachment, WorldSettersSolveForTheRelativeTransform)
{
	Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);

	Child->SetWorldLocation(FVector(100.0, 20.0, 0.0));
	EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(100.0, 20.0, 0.0), 1e-6));
	EXPECT_TRUE(Child->GetRelativeLocation().Equals(FVector(10.0, 0.0, 0.0), 1e-6));

	Child->SetWorldRotation(FRotator(0.0, 0.0, 0.0));
	EXPECT_TRUE(Child->GetComponentRotation().Equals(FRotator(0.0, 0.0, 0.0), 1e-6));
	// The parent contributes a yaw of 90, so facing along the world's axes takes -90.
	EXPECT_TRUE(Child->GetRelativeRotation().Equals(FRotator(0.0, -90.0, 0.0), 1e-6));

	Child->SetWorldScale3D(FVector(1.0, 1.0, 1.0));
	EXPECT_TRUE(Child->GetComponentScale().Equals(FVector(1.0, 1.0, 1.0), 1e-6));
	EXPECT_TRUE(Child->GetRelativeScale3D().Equals(FVector(0.5, 0.5, 0.5), 1e-6));
}

TEST_F(EngineSceneAttachment, DetachKeepsTheWorldTransformOrTheRelativeOne)
{
	Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
	Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	EXPECT_EQ(Child->GetAttachParent(), nullptr);
	EXPECT_FALSE(Parent->GetAttachChildren().Contains(Child));
	EXPECT_TRUE(Child->GetComponentLocation().Equals(FVector(100.0, 0.0, 100.0), 1e-6));

	// After the first detach the relative location is (100, 0, 100), and attaching again puts the
	// child at (100, 200, 200) in the world. Detaching with KeepRelative drops the parent's part,
	// so the world location falls back to (100, 0, 100).
	Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
	Child->DetachFromComponent(FDetachmentTransformRules::KeepRelativeTransform);
	EXPECT_TRUE(Child->GetComponentLocation().Equals(Child->GetRelativeLocation(), 1e-6));
}

// A component cannot hang from its own child, from itself or from nothing. Each refusal returns
// false and leaves the existing attachment as it was.
TEST_F(EngineSceneAttachment, AttachmentRefusesCyclesAndNothing)
{
	ASSERT_TRUE(Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_FALSE(Parent->AttachToComponent(Child, FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_FALSE(Parent->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_FALSE(Child->AttachToComponent(nullptr, FAttachmentTransformRules::KeepRelativeTransform));
	EXPECT_EQ(Child->GetAttachParent(), Parent);
	EXPECT_EQ(Parent->GetAttachParent(), nullptr);
}

// No detach is needed in between: the second attach also removes the child from the first parent's
// list, so it is never listed under both.
TEST_F(EngineSceneAttachment, ReattachingMovesTheChildBetweenParents)
{
	USceneComponent* Other = MakeComponent(TEXT("Other"));
	Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
	Child->AttachToComponent(Other, FAttachmentTransformRules::KeepRelativeTransform);
	EXPECT_FALSE(Parent->GetAttachChildren().Contains(Child));
	EXPECT_TRUE(Other->GetAttachChildren().Contains(Child));
	EXPECT_TRUE(Child->IsAttachedTo(Other));
	EXPECT_FALSE(Child->IsAttachedTo(Parent));
}

TEST_F(EngineSceneAttachment, ChildrenComponentsListsDescendantsDepthFirst)
{
	USceneComponent* Grandchild = MakeComponent(TEXT("Grandchild"));
	USceneComponent* Sibling = MakeComponent(TEXT("Sibling"));
	Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);
	Grandchild->AttachToComponent(Child, FAttachmentTransformRules::KeepRelativeTransform);
	Sibling->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);

	TArray<USceneComponent*> Direct;
	Parent->GetChildrenComponents(false, Direct);
	TArray<USceneComponent*> All;
	Parent->GetChildrenComponents(true, All);

	EXPECT_EQ(Direct, (TArray<USceneComponent*>{Child, Sibling}));
	// Grandchild comes before Sibling because a child's own branch is listed before the next
	// child; going level by level would swap the two.
	EXPECT_EQ(All, (TArray<USceneComponent*>{Child, Grandchild, Sibling}));
}

// The second argument of the setters decides whether children are changed too; without it, hiding
// the parent leaves the child visible.
TEST_F(EngineSceneAttachment, VisibilityPropagatesOnlyWhenAsked)
{
	Child->AttachToComponent(Parent, FAttachmentTransformRules::KeepRelativeTransform);

	Parent->SetVisibility(false);
	EXPECT_FALSE(Parent->IsVisible());
	EXPECT_TRUE(Child->IsVisible());

	Parent->SetVisibility(false, true);
	EXPECT_FALSE(Child->IsVisible());

	// Makes both visible again, so that being hidden in game is the only reason left for IsVisible
	// to be false. The child's own visible flag stays true, since the two settings are stored
	// apart.
	Parent->SetVisibility(true, true);
	Parent->SetHiddenInGame(true, true);
	EXPECT_FALSE(Parent->IsVisible());
	EXPECT_FALSE(Child->IsVisible());
	EXPECT_TRUE(Child->GetVisibleFlag());
}

TEST_F(EngineSceneAttachment, SetupAttachmentAttachesWhenTheComponentRegisters)
{
	// Created directly, because MakeComponent would register it before SetupAttachment could name
	// the parent.
	USceneComponent* Pending = NewObject<USceneComponent>(Actor, TEXT("Pending"));
	Pending->SetupAttachment(Parent);
	Pending->SetRelativeLocation(FVector(0.0, 0.0, 10.0));
	EXPECT_FALSE(Parent->GetAttachChildren().Contains(Pending));

	Pending->RegisterComponent();

	EXPECT_TRUE(Parent->GetAttachChildren().Contains(Pending));
	// The relative location set before registration is kept: 10 up under a scale of 2 is 20 above
	// the parent.
	EXPECT_TRUE(Pending->GetComponentLocation().Equals(FVector(100.0, 0.0, 20.0), 1e-6));
}
