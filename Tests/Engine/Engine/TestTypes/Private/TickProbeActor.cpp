/*
 * Counts ticks and keeps their deltas, so TickDeltas holds TickCount entries.
 */
#include "TickProbeActor.h"

void ATickProbeActor::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	++TickCount;
	TickDeltas.Add(DeltaSeconds);
}
