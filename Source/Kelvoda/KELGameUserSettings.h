#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameUserSettings.h"
#include "KELGameUserSettings.generated.h"

// The game's two persisted switches, saved beside the engine's user settings on every change.
UCLASS()
class UKELGameUserSettings : public UGameUserSettings
{
	GENERATED_BODY()

public:
	UKELGameUserSettings(const FObjectInitializer& ObjectInitializer);

	// Saves the settings, also when the value is the one already set.
	UFUNCTION(BlueprintCallable)
	void SetSkipTitleScreen(bool Value);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetSkipTitleScreen() const { return bSkipTitleScreen; }

	// Saves the settings, also when the value is the one already set.
	UFUNCTION(BlueprintCallable)
	void SetDebugMode(bool Value);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetDebugMode() const { return bDebugMode; }

protected:
	UPROPERTY(Config)
	bool bSkipTitleScreen;

	UPROPERTY(Config)
	bool bDebugMode;
};
