/*
 * Hands construction on to the common widget base without additions.
 */
#include "KELUserWidget.h"

UKELUserWidget::UKELUserWidget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
