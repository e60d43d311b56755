#pragma once

#include "CoreMinimal.h"
#include "CommonUserWidget.h"
#include "KELUserWidget.generated.h"

// The game's base for ordinary widgets; content derives from it instead of the plug-in's class.
UCLASS()
class UKELUserWidget : public UCommonUserWidget
{
	GENERATED_BODY()

public:
	UKELUserWidget(const FObjectInitializer& ObjectInitializer);
};
