#pragma once

#include "CoreMinimal.h"
#include "KELUserWidget.h"
#include "KELBuildInfoUserWidget.generated.h"

// Offers the project version to its widget script. The version is the one the project settings
// held when this widget was made: later changes reach only widgets made after them.
UCLASS()
class KELVODA_API UKELBuildInfoUserWidget : public UKELUserWidget
{
	GENERATED_BODY()

public:
	UKELBuildInfoUserWidget(const FObjectInitializer& ObjectInitializer);
	UKELBuildInfoUserWidget(FVTableHelper& Helper);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FString GetProjectVersion();

private:
	FString CapturedProjectVersion;
};
