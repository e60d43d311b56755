/*
 * Constructs the widget base with pointer input not consumed by default.
 */
#include "CommonUserWidget.h"

UCommonUserWidget::UCommonUserWidget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer), bConsumePointerInput(false) {}
