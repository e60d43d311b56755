#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
// Each names the other in a reflected property.
#include "GameFramework/Pawn.h"
#include "Controller.generated.h"

class APawn;

// Acts for a player or an AI through the pawn it possesses. A controller possesses at most one
// pawn and a pawn has at most one controller; possessing another pawn lets go of the first.
UCLASS(Abstract, NotPlaceable, config = Game)
class ENGINE_API AController : public AActor
{
	GENERATED_BODY()

public:
	AController();
	explicit AController(const FObjectInitializer& ObjectInitializer);

	// Takes InPawn over: the old pawn and InPawn's old controller let go first. Null only unpossesses.
	UFUNCTION(BlueprintCallable, Category = Pawn)
	void Possess(APawn* InPawn);

	UFUNCTION(BlueprintCallable, Category = Pawn)
	void UnPossess();

	UFUNCTION(BlueprintCallable, Category = Pawn)
	APawn* GetPawn() const;

	template <class T>
	T* GetPawn() const
	{
		return Cast<T>(GetPawn());
	}

	// Stops the current move: a path being followed ends and the pawn's movement halts.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation")
	virtual void StopMovement();

	bool IsFollowingAPath() const;

	// Where the controller sees from: its pawn's eyes, else its own location and control rotation.
	virtual void GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const;

	FRotator GetControlRotation() const;
	virtual void SetControlRotation(const FRotator& NewRotation);

	virtual void SetIgnoreMoveInput(bool bNewMoveInput);
	virtual bool IsMoveInputIgnored() const;

	virtual bool IsLocalController() const;
	bool IsLocalPlayerController() const;

	virtual void Destroyed() override;

protected:
	// After the controller took the pawn over; the pawn has been told.
	virtual void OnPossess(APawn* InPawn);
	virtual void OnUnPossess();

private:
	UPROPERTY()
	TObjectPtr<APawn> Pawn;

	FRotator ControlRotation;
	int32 IgnoreMoveInput = 0;
};
