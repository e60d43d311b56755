/*
 * Keeps a widget's active flag and announces its changes. Construction may activate the widget and
 * destruction deactivates it, both through the same public methods that callers use.
 */
#include "CommonActivatableWidget.h"

UCommonActivatableWidget::UCommonActivatableWidget(const FObjectInitializer& ObjectInitializer)
    : Super(ObjectInitializer), bAutoActivate(false)
{
}

void UCommonActivatableWidget::ActivateWidget()
{
	if (!bIsActive)
	{
		// The flag changes before the hook runs, so a handler that calls ActivateWidget again does
		// nothing instead of recursing.
		bIsActive = true;
		NativeOnActivated();
	}
}

void UCommonActivatableWidget::DeactivateWidget()
{
	if (bIsActive)
	{
		bIsActive = false;
		NativeOnDeactivated();
	}
}

bool UCommonActivatableWidget::IsActivated() const
{
	return bIsActive;
}

void UCommonActivatableWidget::NativeConstruct()
{
	Super::NativeConstruct();
	if (bAutoActivate)
	{
		ActivateWidget();
	}
}

void UCommonActivatableWidget::NativeDestruct()
{
	// A widget leaving the screen is no longer active.
	DeactivateWidget();
	Super::NativeDestruct();
}

void UCommonActivatableWidget::NativeOnActivated()
{
	BP_OnActivated();
	OnActivatedEvent.Broadcast();
}

void UCommonActivatableWidget::NativeOnDeactivated()
{
	BP_OnDeactivated();
	OnDeactivatedEvent.Broadcast();
}
