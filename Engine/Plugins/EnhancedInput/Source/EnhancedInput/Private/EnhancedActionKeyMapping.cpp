/*
 * Builds a key mapping from just an action and a key.
 */
#include "EnhancedActionKeyMapping.h"

#include "InputAction.h"
#include "InputTriggers.h"

FEnhancedActionKeyMapping::FEnhancedActionKeyMapping(const UInputAction* InAction, const FKey InKey) : Action(InAction), Key(InKey) {}
