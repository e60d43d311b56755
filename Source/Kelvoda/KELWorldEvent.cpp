/*
 * Enables ticking at construction and forwards begin play and tick unchanged.
 */
#include "KELWorldEvent.h"

AKELWorldEvent::AKELWorldEvent()
{
	PrimaryActorTick.bCanEverTick = true;
}

void AKELWorldEvent::BeginPlay()
{
	Super::BeginPlay();
}

void AKELWorldEvent::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
}
