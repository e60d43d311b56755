/*
 * Adds to an actor's health and broadcasts the new total as a float, not the amount added.
 */
#include "ContentTestActor.h"

int32 AContentTestActor::Heal(int32 Amount)
{
	Health += Amount;
	OnHealthChanged.Broadcast(float(Health));
	return Health;
}
