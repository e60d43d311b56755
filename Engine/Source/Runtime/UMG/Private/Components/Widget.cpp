/*
 * Resolves a widget's world through its outer; the class default object has no world and gets
 * null.
 */
#include "Components/Widget.h"

#include "Engine/World.h"

UWidget::UWidget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UWorld* UWidget::GetWorld() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	const UObject* Outer = GetOuter();
	return Outer ? Outer->GetWorld() : nullptr;
}
