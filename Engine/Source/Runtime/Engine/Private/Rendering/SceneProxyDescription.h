#pragma once

#include "CoreMinimal.h"

class UActorComponent;

// "Owner.Component" (or the component's name alone), as the renderer's messages name a proxy.
FString DescribeSceneProxyOwner(const UActorComponent& Component);
