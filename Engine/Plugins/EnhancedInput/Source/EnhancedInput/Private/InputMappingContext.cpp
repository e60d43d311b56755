/*
 * Edits the list of mappings a context holds.
 */
#include "InputMappingContext.h"

FEnhancedActionKeyMapping& UInputMappingContext::MapKey(const UInputAction* Action, FKey ToKey)
{
	Mappings.Add(FEnhancedActionKeyMapping(Action, ToKey));
	// Good until the list next changes, since adding may move the elements.
	return Mappings.Last();
}

void UInputMappingContext::UnmapAll()
{
	Mappings.Reset();
}
