#pragma once

#include "CoreMinimal.h"
#include "Engine/AttachmentTransformRules.h"
#include "Engine/EngineTypes.h"

// The rules for the three parts of a transform when a component is detached.
struct ENGINE_API FDetachmentTransformRules
{
	static const FDetachmentTransformRules KeepRelativeTransform;
	static const FDetachmentTransformRules KeepWorldTransform;

	FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify);
	FDetachmentTransformRules(EDetachmentRule InLocationRule, EDetachmentRule InRotationRule, EDetachmentRule InScaleRule,
	                          bool bInCallModify);

	// The detachment that undoes an attachment: keep-world stays keep-world, the rest keep relative.
	FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify);

	EDetachmentRule LocationRule;
	EDetachmentRule RotationRule;
	EDetachmentRule ScaleRule;

	// Kept for callers; there is no undo history.
	bool bCallModify;
};
