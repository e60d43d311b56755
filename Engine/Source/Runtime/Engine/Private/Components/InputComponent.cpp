/*
 * Starts an input component at priority zero and not blocking input, whichever constructor runs.
 */
#include "Components/InputComponent.h"

UInputComponent::UInputComponent() : Priority(0), bBlockInput(false) {}

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer), Priority(0), bBlockInput(false) {}
