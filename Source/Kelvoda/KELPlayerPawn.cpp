/*
 * Ticks through AActor's implementation by name and adds no work of its own.
 */
#include "KELPlayerPawn.h"

AKELPlayerPawn::AKELPlayerPawn() {}

void AKELPlayerPawn::Tick(float DeltaTime)
{
	AActor::Tick(DeltaTime);
}
