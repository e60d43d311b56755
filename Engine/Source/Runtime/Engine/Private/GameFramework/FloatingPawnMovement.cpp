/*
 * Moves a pawn freely without gravity, from a requested path velocity or from the pending input.
 * Each tick first settles Velocity, then moves the updated component by Velocity times the frame
 * time.
 */
#include "GameFramework/FloatingPawnMovement.h"

#include "Components/SceneComponent.h"
#include "GameFramework/Pawn.h"

UFloatingPawnMovement::UFloatingPawnMovement()
{
	InitializeDefaults();
}

UFloatingPawnMovement::UFloatingPawnMovement(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void UFloatingPawnMovement::InitializeDefaults()
{
	MaxSpeed = 1200.f;
	Acceleration = 4000.f;
	Deceleration = 8000.f;
	TurningBoost = 8.0f;
	// The engine orders this after the controller by a tick prerequisite; a later group does it here.
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
}

float UFloatingPawnMovement::GetMaxSpeed() const
{
	return MaxSpeed;
}

void UFloatingPawnMovement::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!PawnOwner || !UpdatedComponent)
	{
		return;
	}
	FVector PathVelocity;
	if (ConsumeRequestedVelocity(PathVelocity))
	{
		// A path request replaces input for this tick, and the pending input is still consumed so
		// that it doesn't carry over.
		Velocity = PathVelocity.GetClampedToMaxSize(GetMaxSpeed());
		ConsumeInputVector();
	}
	else
	{
		ApplyControlInputToVelocity(DeltaTime);
	}
	const FVector Delta = Velocity * double(DeltaTime);
	if (!Delta.IsNearlyZero(1e-6))
	{
		MoveUpdatedComponent(Delta, UpdatedComponent->GetComponentQuat());
	}
}

void UFloatingPawnMovement::ApplyControlInputToVelocity(float DeltaTime)
{
	const FVector ControlAcceleration = GetPendingInputVector().GetClampedToMaxSize(1.0);
	const double AnalogInputModifier = ControlAcceleration.SizeSquared() > 0.0 ? ControlAcceleration.Size() : 0.0;
	// Input strength scales the top speed: an input of length 0.5 gives 1200 * 0.5 = 600.
	const double MaxPawnSpeed = double(GetMaxSpeed()) * AnalogInputModifier;
	const bool bExceedingMaxSpeed = IsExceedingMaxSpeed(float(MaxPawnSpeed));
	if (AnalogInputModifier > 0.0 && !bExceedingMaxSpeed)
	{
		// Turn toward the input faster than acceleration alone would, without gaining speed.
		if (Velocity.SizeSquared() > 0.0)
		{
			// For a 0.02 s frame the factor is 0.02 * 8 = 0.16, so velocity moves 16% of the way
			// to the input direction; the clamp prevents overshoot on long frames.
			const double TimeScale = FMath::Clamp(double(DeltaTime) * TurningBoost, 0.0, 1.0);
			Velocity = Velocity + (ControlAcceleration * Velocity.Size() - Velocity) * TimeScale;
		}
	}
	else if (Velocity.SizeSquared() > 0.0)
	{
		const FVector OldVelocity = Velocity;
		const double Speed = FMath::Max(Velocity.Size() - FMath::Abs(double(Deceleration)) * DeltaTime, 0.0);
		Velocity = Velocity.GetSafeNormal() * Speed;
		// Braking from above the limit stops at the limit.
		if (bExceedingMaxSpeed && Velocity.SizeSquared() < FMath::Square(MaxPawnSpeed))
		{
			Velocity = OldVelocity.GetSafeNormal() * MaxPawnSpeed;
		}
	}
	// A speed above the limit becomes the limit for this tick. At full input, 1400 brakes by 8000
	// * 0.02 = 160 to 1240; acceleration may then turn it but not raise it, and it isn't cut to
	// 1200 at once.
	const double SpeedLimit = IsExceedingMaxSpeed(float(MaxPawnSpeed)) ? Velocity.Size() : MaxPawnSpeed;
	Velocity += ControlAcceleration * (FMath::Abs(double(Acceleration)) * DeltaTime);
	Velocity = Velocity.GetClampedToMaxSize(SpeedLimit);
	ConsumeInputVector();
}
