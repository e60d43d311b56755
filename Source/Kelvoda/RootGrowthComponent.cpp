/*
 * Computes one growth step toward a goal; begin play and ticking only forward to the base.
 * BuildRoot keeps no state, so the caller must pass in the latest transform to continue a root.
 */
#include "RootGrowthComponent.h"

#include "Math/RotationMatrix.h"

URootGrowthComponent::URootGrowthComponent()
{
	PrimaryComponentTick.bCanEverTick = true;
}

void URootGrowthComponent::BeginPlay()
{
	Super::BeginPlay();
}

void URootGrowthComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

FTransform URootGrowthComponent::BuildRoot(FTransform GoalTransform, FTransform CurrentTransform)
{
	const FVector Current = CurrentTransform.GetLocation();
	// From (0, 0, 0) to (30, 0, 40) the direction is (0.6, 0, 0.8), so the step covers 0.6 * 50 =
	// 30 units along X.
	const FVector Direction = (GoalTransform.GetLocation() - Current).GetSafeNormal();

	const FQuat Facing = FRotationMatrix::MakeFromX(Direction).Rotator().Quaternion();

	// The step stays at the current height: the vertical part of the direction only shortens it.
	const FVector Next(Current.X + Direction.X * StepLength, Current.Y + Direction.Y * StepLength, Current.Z);

	return FTransform(Facing, Next, CurrentTransform.GetScale3D());
}
