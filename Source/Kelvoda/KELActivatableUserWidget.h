#pragma once

#include "CoreMinimal.h"
#include "CommonActivatableWidget.h"
#include "KELActivatableUserWidget.generated.h"

// The game's base for widgets that are activated and deactivated with their screen.
UCLASS()
class UKELActivatableUserWidget : public UCommonActivatableWidget
{
	GENERATED_BODY()

public:
	UKELActivatableUserWidget(const FObjectInitializer& ObjectInitializer);
};
