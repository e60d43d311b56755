/*
 * Builds a temporary value in raw memory: allocate, initialize, copy; then destroy and free in the
 * reverse order.
 */
#include "ScopedPropertyValue.h"

#include "ObjectSystemAccess.h"

FScopedPropertyValue::FScopedPropertyValue(const FProperty* InProperty, const void* CopyFrom) : Property(InProperty)
{
	Memory = AllocateObjectMemory(Property->ElementSize, Property->GetMinAlignment());
	Property->InitializeValue(Memory);
	// The memory was initialized first, so the copy writes over a constructed value.
	Property->CopyCompleteValue(Memory, CopyFrom);
}

FScopedPropertyValue::~FScopedPropertyValue()
{
	Property->DestroyValue(Memory);
	FreeObjectMemory(Memory, Property->GetMinAlignment());
}
