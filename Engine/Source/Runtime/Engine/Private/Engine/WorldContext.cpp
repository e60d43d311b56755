/*
 * Stores and returns the world a context currently refers to.
 */
#include "Engine/WorldContext.h"

UWorld* FWorldContext::World() const
{
	return ThisCurrentWorld;
}

void FWorldContext::SetCurrentWorld(UWorld* World)
{
	ThisCurrentWorld = World;
}
