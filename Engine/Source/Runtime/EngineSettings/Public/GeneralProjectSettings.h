#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GeneralProjectSettings.generated.h"

// What the project says about itself, from [/Script/EngineSettings.GeneralProjectSettings] of the
// Game configuration. Read through the class default object (GetDefault), which takes its values
// from the configuration when it is made.
UCLASS(config = Game, defaultconfig)
class ENGINESETTINGS_API UGeneralProjectSettings : public UObject
{
	GENERATED_BODY()

public:
	UGeneralProjectSettings(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(config, EditAnywhere, Category = Publisher)
	FString CompanyName;

	UPROPERTY(config, EditAnywhere, Category = Legal)
	FString CopyrightNotice;

	UPROPERTY(config, EditAnywhere, Category = About)
	FString Description;

	UPROPERTY(config, EditAnywhere, Category = Publisher)
	FString Homepage;

	UPROPERTY(config, EditAnywhere, Category = About)
	FString ProjectName;

	UPROPERTY(config, EditAnywhere, Category = About)
	FString ProjectVersion;

	UPROPERTY(config, EditAnywhere, Category = Publisher)
	FString SupportContact;
};
