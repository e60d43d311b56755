/*
 * Counts creation, begin-play and tick calls, each after the base class has handled it.
 */
#include "TickProbeComponent.h"

UTickProbeComponent::UTickProbeComponent()
{
	// Must be set before registration, which enables the tick function only when it is true.
	PrimaryComponentTick.bCanEverTick = true;
}

void UTickProbeComponent::OnComponentCreated()
{
	Super::OnComponentCreated();
	++CreatedCount;
}

void UTickProbeComponent::BeginPlay()
{
	Super::BeginPlay();
	++BeginPlayCount;
}

void UTickProbeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++TickCount;
}
