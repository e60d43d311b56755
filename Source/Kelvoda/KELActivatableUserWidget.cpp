/*
 * Passes construction straight to the activatable base and adds no behaviour.
 */
#include "KELActivatableUserWidget.h"

UKELActivatableUserWidget::UKELActivatableUserWidget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
