/*
 * Defines the two constructors; the one taking an FObjectInitializer just forwards it to the base
 * class.
 */
#include "Components/ShapeComponent.h"

UShapeComponent::UShapeComponent() {}

UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
