/*
 * Constructs the project settings object, assigning no values of its own.
 */
#include "GeneralProjectSettings.h"

UGeneralProjectSettings::UGeneralProjectSettings(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
