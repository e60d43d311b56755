#pragma once

#include "CoreMinimal.h"
#include "Engine/GameViewportClient.h"
#include "CommonGameViewportClient.generated.h"

// The game viewport client that CommonUI's widgets expect; configuration selects it (or a
// subclass) with GameViewportClientClassName.
UCLASS(Within = Engine, transient, config = Engine)
class COMMONUI_API UCommonGameViewportClient : public UGameViewportClient
{
	GENERATED_BODY()

public:
	UCommonGameViewportClient(const FObjectInitializer& ObjectInitializer);
};
