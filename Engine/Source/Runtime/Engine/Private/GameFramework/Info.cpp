/*
 * Plain constructors for an actor type that adds no setup.
 */
#include "GameFramework/Info.h"

AInfo::AInfo() {}

AInfo::AInfo(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
