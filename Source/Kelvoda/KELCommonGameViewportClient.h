#pragma once

#include "CoreMinimal.h"
#include "CommonGameViewportClient.h"
#include "KELCommonGameViewportClient.generated.h"

// The game's own viewport client, for the engine configuration to select.
UCLASS()
class UKELCommonGameViewportClient : public UCommonGameViewportClient
{
	GENERATED_BODY()

public:
	UKELCommonGameViewportClient(const FObjectInitializer& ObjectInitializer);
};
