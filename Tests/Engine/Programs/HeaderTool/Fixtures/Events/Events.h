/*
 * Pairs function specifiers with parameter, return and access forms on one actor class.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Events.generated.h"

// Blueprint events, out parameters, statics and the flags that follow from how a function is declared.
UCLASS(Blueprintable)
class AEventActor : public AActor
{
	GENERATED_BODY()

public:
	AEventActor(const FObjectInitializer& ObjectInitializer);

	UFUNCTION(BlueprintImplementableEvent, Category = "Events")
	void OnHit(float Damage, const FString& Source);

	// Has a result to bring back, unlike OnHit, and is const.
	UFUNCTION(BlueprintImplementableEvent)
	bool CanOpen(AActor* Visitor) const;

	// A non-const reference is an out parameter; the const reference in OnHit is an input.
	UFUNCTION(BlueprintImplementableEvent)
	void FillScores(TArray<int32>& Scores);

	UFUNCTION(BlueprintCallable, Category = "Math")
	static int32 Sum(const TArray<int32>& Values, int32 Start = 0);

	UFUNCTION(BlueprintPure)
	FVector GetOffset(FRotator Rotation) const;

	// Whole goes in by value, and both references carry results out.
	UFUNCTION(BlueprintCallable)
	void Split(FTransform Whole, FVector& OutLocation, FRotator& OutRotation);

	UFUNCTION(Exec)
	virtual void Cheat(FName Code);

protected:
	UFUNCTION()
	void OnTimer();

private:
	// The metadata asks for Blueprint access despite the private section.
	UFUNCTION(BlueprintCallable, meta = (AllowPrivateAccess = "true"))
	UObject* Find(TSubclassOf<UObject> Kind);
};
