/*
 * Defines the ready-made detachment rules and their constructors, one of which derives the rules
 * from those used to attach.
 */
#include "Engine/DetachmentTransformRules.h"

namespace
{
	// Everything but KeepWorld, SnapToTarget included, becomes KeepRelative.
	// SnapToTargetNotIncludingScale thus turns into relative location and rotation with world
	// scale.
	EDetachmentRule DetachmentRuleFor(EAttachmentRule Rule)
	{
		return Rule == EAttachmentRule::KeepWorld ? EDetachmentRule::KeepWorld : EDetachmentRule::KeepRelative;
	}
}

const FDetachmentTransformRules FDetachmentTransformRules::KeepRelativeTransform(EDetachmentRule::KeepRelative, true);
const FDetachmentTransformRules FDetachmentTransformRules::KeepWorldTransform(EDetachmentRule::KeepWorld, true);

FDetachmentTransformRules::FDetachmentTransformRules(EDetachmentRule InRule, bool bInCallModify)
    : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bCallModify(bInCallModify)
{
}

FDetachmentTransformRules::FDetachmentTransformRules(EDetachmentRule InLocationRule, EDetachmentRule InRotationRule,
                                                     EDetachmentRule InScaleRule, bool bInCallModify)
    : LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule), bCallModify(bInCallModify)
{
}

// Converts each of the three rules on its own, so mixed rules stay mixed; the weld flag has no
// counterpart and is dropped.
FDetachmentTransformRules::FDetachmentTransformRules(const FAttachmentTransformRules& AttachmentRules, bool bInCallModify)
    : LocationRule(DetachmentRuleFor(AttachmentRules.LocationRule)), RotationRule(DetachmentRuleFor(AttachmentRules.RotationRule)),
      ScaleRule(DetachmentRuleFor(AttachmentRules.ScaleRule)), bCallModify(bInCallModify)
{
}
