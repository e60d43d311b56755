#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ContentTestRecord.h"
#include "ContentTestComponent.generated.h"

// A component with a property of each kind that content sets, and functions that timelines call.
UCLASS()
class UContentTestComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// Ticks every frame, to show when timeline calls run.
	UContentTestComponent();

	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UPROPERTY(EditAnywhere)
	int32 Count = 0;

	UPROPERTY(EditAnywhere)
	float Speed = 0.f;

	UPROPERTY(EditAnywhere)
	FString Label;

	UPROPERTY(EditAnywhere)
	bool bEnabled = false;

	UPROPERTY(EditAnywhere)
	EContentTestMood Mood = EContentTestMood::Calm;

	UPROPERTY(EditAnywhere)
	TArray<int32> Values;

	UPROPERTY(EditAnywhere)
	FContentTestRecord Record;

	UPROPERTY(EditAnywhere)
	TObjectPtr<UObject> Asset;

	UPROPERTY(BlueprintAssignable)
	FOnContentTestChanged OnChanged;

	// What Receive was called with, in order.
	TArray<float> Received;

	int32 Touches = 0;

	int32 Ticks = 0;

	// Amount and Count as given; Angry above an amount of 10.
	UFUNCTION(BlueprintCallable)
	FContentTestRecord MakeRecord(float Amount, int32 Times);

	UFUNCTION(BlueprintCallable)
	float Twice(float Value);

	UFUNCTION(BlueprintCallable)
	float Total(FContentTestRecord Source);

	UFUNCTION(BlueprintCallable)
	void Receive(float NewAmount);

	UFUNCTION(BlueprintCallable)
	void ReceiveText(FString Text);

	UFUNCTION(BlueprintCallable)
	void Touch();

	UFUNCTION(BlueprintCallable)
	int32 GetTicks();

	UFUNCTION(BlueprintCallable)
	bool HasBegun();

	// Broadcasts OnChanged.
	UFUNCTION(BlueprintCallable)
	void Announce(float Amount);
};
