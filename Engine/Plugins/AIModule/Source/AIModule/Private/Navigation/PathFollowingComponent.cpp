/*
 * Drives a controller's pawn along a list of points and records how the move ended. RequestMove
 * stores the points, each tick skips those already reached and asks the pawn's movement for a
 * velocity towards the next, and Finish is the one way out of a move under way, whether by
 * success, abort or loss of the pawn. Hooks registered with the navigation system let the engine
 * stop or query a move without knowing this component's type.
 */
#include "Navigation/PathFollowingComponent.h"

#include "AI/NavigationSystemBase.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"

namespace
{
	UPathFollowingComponent* PathFollowingOf(const AController& Controller)
	{
		return Controller.FindComponentByClass<UPathFollowingComponent>();
	}

	// AController::StopMovement reaches the path following through these.
	const struct FInstallPathFollowingHooks
	{
		// The object declared with this struct has static lifetime, so the hooks are installed
		// during static initialisation, without an explicit call.
		FInstallPathFollowingHooks()
		{
			FNavigationSystem::FPathFollowingHooks Hooks;
			Hooks.StopMovement = [](AController& Controller)
			{
				if (UPathFollowingComponent* PathFollowing = PathFollowingOf(Controller))
				{
					PathFollowing->AbortMove();
				}
			};
			Hooks.IsFollowingAPath = [](const AController& Controller)
			{
				const UPathFollowingComponent* PathFollowing = PathFollowingOf(Controller);
				return PathFollowing && PathFollowing->GetStatus() == EPathFollowingStatus::Moving;
			};
			FNavigationSystem::SetPathFollowingHooks(Hooks);
		}
	} InstallPathFollowingHooks;

	// Below this the pawn stands on an intermediate point: one unit, well inside a grid cell.
	constexpr double PointReachedDistance = 1.0;
}

UPathFollowingComponent::UPathFollowingComponent()
{
	InitializeDefaults();
}

UPathFollowingComponent::UPathFollowingComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void UPathFollowingComponent::InitializeDefaults()
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
	AcceptanceRadius = 5.f;
	Status = EPathFollowingStatus::Idle;
	LastResult = EPathFollowingResult::Invalid;
}

void UPathFollowingComponent::RequestMove(const TArray<FVector>& Points)
{
	if (Status == EPathFollowingStatus::Moving)
	{
		Finish(EPathFollowingResult::Aborted);
	}
	PathPoints = Points;
	NextPathIndex = 0;
	// An empty path starts nothing and leaves LastResult as it was, or Aborted if a move was just
	// cut short.
	Status = PathPoints.IsEmpty() ? EPathFollowingStatus::Idle : EPathFollowingStatus::Moving;
}

void UPathFollowingComponent::AbortMove()
{
	if (Status == EPathFollowingStatus::Moving)
	{
		Finish(EPathFollowingResult::Aborted);
	}
}

EPathFollowingStatus::Type UPathFollowingComponent::GetStatus() const
{
	return Status;
}

EPathFollowingResult::Type UPathFollowingComponent::GetLastResult() const
{
	return LastResult;
}

const TArray<FVector>& UPathFollowingComponent::GetPathPoints() const
{
	return PathPoints;
}

int32 UPathFollowingComponent::GetNextPathIndex() const
{
	return NextPathIndex;
}

void UPathFollowingComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (Status != EPathFollowingStatus::Moving)
	{
		return;
	}
	APawn* Pawn = GetControlledPawn();
	if (!Pawn)
	{
		Finish(EPathFollowingResult::Invalid);
		return;
	}
	const FVector Location = Pawn->GetActorLocation();
	// Several close points can be passed in one tick. The last point is never skipped, so the
	// index stays valid and the goal is judged by AcceptanceRadius instead.
	while (NextPathIndex < PathPoints.Num() - 1 && FVector::Dist2D(Location, PathPoints[NextPathIndex]) < PointReachedDistance)
	{
		++NextPathIndex;
	}
	// Nearness to the goal counts only once the intermediate points are behind, so a path that
	// winds past its goal does not end early.
	if (NextPathIndex == PathPoints.Num() - 1 && FVector::Dist2D(Location, PathPoints.Last()) <= AcceptanceRadius)
	{
		Finish(EPathFollowingResult::Success);
		return;
	}
	FollowTowards(*Pawn, PathPoints[NextPathIndex], DeltaTime);
}

void UPathFollowingComponent::FollowTowards(APawn& Pawn, const FVector& Target, float DeltaTime)
{
	FVector ToTarget = Target - Pawn.GetActorLocation();
	ToTarget.Z = 0.0;
	UPawnMovementComponent* Movement = Pawn.GetMovementComponent();
	if (!Movement)
	{
		Pawn.AddMovementInput(ToTarget.GetSafeNormal(), 1.f);
		return;
	}
	// Never past the point this frame: the straight segments are what keeps the pawn off obstacles.
	const double Distance = ToTarget.Size();
	// With 3 units left and a frame of 1/60 s the speed is capped at 180, even if the pawn could
	// do 600 and would overshoot by 7 units. A zero DeltaTime asks for no speed rather than
	// dividing by it.
	const double Speed = DeltaTime > 0.f ? FMath::Min(double(Movement->GetMaxSpeed()), Distance / DeltaTime) : 0.0;
	Movement->RequestDirectMove(ToTarget.GetSafeNormal() * Speed, false);
}

void UPathFollowingComponent::Finish(EPathFollowingResult::Type Result)
{
	// The state is cleared before the pawn is stopped, so code reached from the stop already finds
	// the component idle.
	Status = EPathFollowingStatus::Idle;
	LastResult = Result;
	PathPoints.Reset();
	NextPathIndex = 0;
	if (APawn* Pawn = GetControlledPawn())
	{
		if (UPawnMovementComponent* Movement = Pawn->GetMovementComponent())
		{
			Movement->StopMovementImmediately();
		}
	}
}

APawn* UPathFollowingComponent::GetControlledPawn() const
{
	// An owner that is not a controller gives null, which ends a move as Invalid on the next tick.
	const AController* Controller = Cast<AController>(GetOwner());
	return Controller ? Controller->GetPawn() : nullptr;
}
