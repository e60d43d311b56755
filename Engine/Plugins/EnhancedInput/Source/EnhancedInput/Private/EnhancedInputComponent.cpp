/*
 * Removes action bindings, singly by handle or all together; removal by an unknown handle changes
 * nothing and returns false.
 */
#include "EnhancedInputComponent.h"

bool UEnhancedInputComponent::RemoveBindingByHandle(const uint32 Handle)
{
	return EnhancedActionEventBindings.RemoveAll([Handle](const TUniquePtr<FEnhancedInputActionEventBinding>& Binding)
	                                             { return Binding->GetHandle() == Handle; }) > 0;
}

void UEnhancedInputComponent::ClearActionEventBindings()
{
	EnhancedActionEventBindings.Reset();
}
