/*
 * Copies the project version from the settings' default object during construction, in both
 * constructors, so the getter returns that copy and does not read the settings again.
 */
#include "KELBuildInfoUserWidget.h"

#include "GeneralProjectSettings.h"

UKELBuildInfoUserWidget::UKELBuildInfoUserWidget(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), CapturedProjectVersion(GetDefault<UGeneralProjectSettings>()->ProjectVersion)
{
}

UKELBuildInfoUserWidget::UKELBuildInfoUserWidget(FVTableHelper& Helper)
    : Super(Helper), CapturedProjectVersion(GetDefault<UGeneralProjectSettings>()->ProjectVersion)
{
}

FString UKELBuildInfoUserWidget::GetProjectVersion()
{
	return CapturedProjectVersion;
}
