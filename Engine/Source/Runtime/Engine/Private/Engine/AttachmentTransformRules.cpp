/*
 * Defines the ready-made attachment rules and the two constructors behind them, one taking a
 * single rule for location, rotation and scale, the other a rule for each.
 */
#include "Engine/AttachmentTransformRules.h"

// None of the four presets welds simulated bodies; a caller that wants this builds its own rules.
const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
// Scale keeps its world value: a component of world scale 2 still measures 2 under a parent of
// scale 3.
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale(EAttachmentRule::SnapToTarget,
                                                                                         EAttachmentRule::SnapToTarget,
                                                                                         EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

FAttachmentTransformRules::FAttachmentTransformRules(EAttachmentRule InRule, bool bInWeldSimulatedBodies)
    : LocationRule(InRule), RotationRule(InRule), ScaleRule(InRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
{
}

FAttachmentTransformRules::FAttachmentTransformRules(EAttachmentRule InLocationRule, EAttachmentRule InRotationRule,
                                                     EAttachmentRule InScaleRule, bool bInWeldSimulatedBodies)
    : LocationRule(InLocationRule), RotationRule(InRotationRule), ScaleRule(InScaleRule), bWeldSimulatedBodies(bInWeldSimulatedBodies)
{
}
