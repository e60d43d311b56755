#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "PathFollowingComponent.generated.h"

class AController;
class APawn;

UENUM(BlueprintType)
namespace EPathFollowingStatus
{
	enum Type
	{
		// No move is requested.
		Idle,
		// A path is being followed.
		Moving,
	};
}

UENUM(BlueprintType)
namespace EPathFollowingResult
{
	enum Type
	{
		Success,
		Blocked,
		OffPath,
		Aborted,
		Invalid,
	};
}

// Moves a controller's pawn along a path, one straight segment after another, a velocity request to
// the pawn's movement each tick (a pawn without a movement component is moved by its input). It
// ticks before the pawn's movement, on the controller it belongs to.
UCLASS(config = Engine)
class AIMODULE_API UPathFollowingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPathFollowingComponent();
	explicit UPathFollowingComponent(const FObjectInitializer& ObjectInitializer);

	// How close to the goal (horizontally) the pawn must come for the move to succeed.
	UPROPERTY(EditAnywhere, Category = PathFollowing)
	float AcceptanceRadius;

	// Starts following Points (from the pawn's location, excluded, to the goal); ends any move under way.
	void RequestMove(const TArray<FVector>& Points);

	// Ends the move under way, if any, with the result Aborted.
	void AbortMove();

	EPathFollowingStatus::Type GetStatus() const;
	EPathFollowingResult::Type GetLastResult() const;
	const TArray<FVector>& GetPathPoints() const;
	int32 GetNextPathIndex() const;

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
	void InitializeDefaults();
	APawn* GetControlledPawn() const;
	void FollowTowards(APawn& Pawn, const FVector& Target, float DeltaTime);
	void Finish(EPathFollowingResult::Type Result);

	TArray<FVector> PathPoints;
	int32 NextPathIndex = 0;
	EPathFollowingStatus::Type Status = EPathFollowingStatus::Idle;
	EPathFollowingResult::Type LastResult = EPathFollowingResult::Invalid;
};
