/*
 * Gives timeline calls simple targets whose effects tests can check: some functions compute a
 * result, others leave a count or list behind.
 */
#include "ContentTestComponent.h"

UContentTestComponent::UContentTestComponent()
{
	// TickComponent runs only with this set; without it Ticks would stay 0.
	PrimaryComponentTick.bCanEverTick = true;
}

void UContentTestComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++Ticks;
}

int32 UContentTestComponent::GetTicks()
{
	return Ticks;
}

bool UContentTestComponent::HasBegun()
{
	return HasBegunPlay();
}

FContentTestRecord UContentTestComponent::MakeRecord(float Amount, int32 Times)
{
	FContentTestRecord Result;
	Result.Amount = Amount;
	Result.Count = Times;
	// Exactly 10 is still Calm: 12.5 gives Angry, 1.25 gives Calm.
	Result.Mood = Amount > 10.f ? EContentTestMood::Angry : EContentTestMood::Calm;
	return Result;
}

float UContentTestComponent::Twice(float Value)
{
	return Value * 2.f;
}

// An amount of 1.5 with a count of 3 gives 4.5.
float UContentTestComponent::Total(FContentTestRecord Source)
{
	return Source.Amount * float(Source.Count);
}

void UContentTestComponent::Receive(float NewAmount)
{
	Received.Add(NewAmount);
}

void UContentTestComponent::ReceiveText(FString Text) {}

void UContentTestComponent::Touch()
{
	++Touches;
}

void UContentTestComponent::Announce(float Amount)
{
	OnChanged.Broadcast(Amount);
}
