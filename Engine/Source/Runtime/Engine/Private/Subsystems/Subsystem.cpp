/*
 * Default behaviour for subsystems: creation is allowed, start and stop do nothing.
 */
#include "Subsystems/Subsystem.h"

bool USubsystem::ShouldCreateSubsystem(UObject* Outer) const
{
	return true;
}

void USubsystem::Initialize(FSubsystemCollectionBase& Collection) {}

void USubsystem::Deinitialize() {}
