#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "CommonUserWidget.generated.h"

// The base of the game's ordinary widgets.
UCLASS(ClassGroup = UI, meta = (Category = "Common UI", DisableNativeTick))
class COMMONUI_API UCommonUserWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UCommonUserWidget(const FObjectInitializer& ObjectInitializer);

	// Whether the widget takes the pointer's input while it is on screen.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Input)
	bool bConsumePointerInput;
};
