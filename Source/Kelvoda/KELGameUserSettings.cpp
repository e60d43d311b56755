/*
 * Each setter stores its switch before saving, so the settings written already hold the new value.
 */
#include "KELGameUserSettings.h"

UKELGameUserSettings::UKELGameUserSettings(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void UKELGameUserSettings::SetSkipTitleScreen(bool Value)
{
	bSkipTitleScreen = Value;
	SaveSettings();
}

void UKELGameUserSettings::SetDebugMode(bool Value)
{
	bDebugMode = Value;
	SaveSettings();
}
