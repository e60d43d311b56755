/*
 * Maintains a component's place in the attachment tree and the world transform that follows from
 * it. The relative location, rotation and scale are the stored source; the world setters convert
 * their input to relative values, and UpdateComponentToWorld derives ComponentToWorld and Bounds
 * from them, then does the same for the children. Links run both ways, through AttachParent and
 * the parent's AttachChildren, except between SetupAttachment and registration, when the child
 * alone knows of the link. Visibility changes and registration drive the render-state hooks that
 * derived components fill in.
 */
#include "Components/SceneComponent.h"

#include "EngineLogs.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

namespace
{
	// Returns zero for a value too near zero to divide by, so a flattened parent axis yields a
	// zero scale instead of an infinite one.
	double SafeReciprocal(double Value)
	{
		return FMath::Abs(Value) <= UE_SMALL_NUMBER ? 0.0 : 1.0 / Value;
	}
}

USceneComponent::USceneComponent()
{
	InitializeDefaults();
}

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void USceneComponent::InitializeDefaults()
{
	bHiddenInGame = false;
	Mobility = EComponentMobility::Movable;
	RelativeLocation = FVector::ZeroVector;
	RelativeRotation = FRotator::ZeroRotator;
	RelativeScale3D = FVector(1.0, 1.0, 1.0);
	bVisible = true;
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	ComponentToWorld = FTransform::Identity;
	Bounds = FBoxSphereBounds(FVector::ZeroVector, FVector::ZeroVector, 0.0);
}

FVector USceneComponent::GetRelativeLocation() const
{
	return RelativeLocation;
}

FRotator USceneComponent::GetRelativeRotation() const
{
	return RelativeRotation;
}

FVector USceneComponent::GetRelativeScale3D() const
{
	return RelativeScale3D;
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, RelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Rotation is stored as a rotator, so a quaternion is converted here and the rotator form does
	// the work.
	SetRelativeLocationAndRotation(RelativeLocation, NewRotation.Rotator(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                                     ETeleportType Teleport)
{
	RelativeLocation = NewLocation;
	RelativeRotation = NewRotation;
	UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
}

void USceneComponent::SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep,
                                                     FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocationAndRotation(NewLocation, NewRotation.Rotator(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetRelativeScale3D(FVector NewScale3D)
{
	RelativeScale3D = NewScale3D;
	UpdateComponentToWorld();
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult,
                                           ETeleportType Teleport)
{
	// All three parts are written before the one update, so children and the scene never see a
	// half-changed transform.
	RelativeLocation = NewTransform.GetTranslation();
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
	UpdateComponentToWorld(EUpdateTransformFlags::None, Teleport);
}

void USceneComponent::AddRelativeLocation(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetRelativeLocation(RelativeLocation + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::AddWorldOffset(FVector DeltaLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// The offset is along world axes, and SetWorldLocation converts the sum. Under an unrotated
	// parent of scale 2, an offset of (10,0,0) changes RelativeLocation by (5,0,0).
	SetWorldLocation(GetComponentLocation() + DeltaLocation, bSweep, OutSweepHitResult, Teleport);
}

const FTransform& USceneComponent::GetComponentTransform() const
{
	return ComponentToWorld;
}

const FTransform& USceneComponent::GetComponentToWorld() const
{
	return ComponentToWorld;
}

FVector USceneComponent::GetComponentLocation() const
{
	return ComponentToWorld.GetLocation();
}

FRotator USceneComponent::GetComponentRotation() const
{
	return ComponentToWorld.Rotator();
}

FQuat USceneComponent::GetComponentQuat() const
{
	return ComponentToWorld.GetRotation();
}

FVector USceneComponent::GetComponentScale() const
{
	return ComponentToWorld.GetScale3D();
}

FVector USceneComponent::GetForwardVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::X);
}

FVector USceneComponent::GetRightVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::Y);
}

FVector USceneComponent::GetUpVector() const
{
	return ComponentToWorld.GetUnitAxis(EAxis::Z);
}

void USceneComponent::SetWorldLocation(FVector NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// For an unrotated parent at (100,0,0) with scale 2, a world location of (140,0,0) becomes the
	// relative location (20,0,0).
	const FVector NewRelativeLocation = AttachParent ? GetParentToWorld().InverseTransformPosition(NewLocation) : NewLocation;
	SetRelativeLocation(NewRelativeLocation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	SetWorldRotation(NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldRotation(const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// Quaternions compose right to left: parent inverse first, then the world rotation.
	const FQuat NewRelativeRotation = AttachParent ? GetParentToWorld().GetRotation().Inverse() * NewRotation : NewRotation;
	SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldScale3D(FVector NewScale)
{
	if (AttachParent)
	{
		const FVector ParentScale = GetParentToWorld().GetScale3D();
		// With a parent scale of (2,0,1), a requested world scale of (4,4,4) is stored as (2,0,4);
		// the flattened Y axis cannot be restored by any relative scale.
		NewScale = FVector(NewScale.X * SafeReciprocal(ParentScale.X), NewScale.Y * SafeReciprocal(ParentScale.Y),
		                   NewScale.Z * SafeReciprocal(ParentScale.Z));
	}
	SetRelativeScale3D(NewScale);
}

void USceneComponent::SetWorldTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	// This undoes the multiplication by the parent in UpdateComponentToWorld, which then arrives
	// back at the requested world transform.
	const FTransform NewRelativeTransform = AttachParent ? NewTransform.GetRelativeTransform(GetParentToWorld()) : NewTransform;
	SetRelativeTransform(NewRelativeTransform, bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                                  ETeleportType Teleport)
{
	SetWorldLocationAndRotation(NewLocation, NewRotation.Quaternion(), bSweep, OutSweepHitResult, Teleport);
}

void USceneComponent::SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                                  ETeleportType Teleport)
{
	FVector NewRelativeLocation = NewLocation;
	FQuat NewRelativeRotation = NewRotation;
	if (AttachParent)
	{
		// One parent transform serves both conversions, and both results are applied together, so
		// the move costs a single update.
		const FTransform ParentToWorld = GetParentToWorld();
		NewRelativeLocation = ParentToWorld.InverseTransformPosition(NewLocation);
		NewRelativeRotation = ParentToWorld.GetRotation().Inverse() * NewRotation;
	}
	SetRelativeLocationAndRotation(NewRelativeLocation, NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
}

FTransform USceneComponent::GetSocketTransform(FName InSocketName) const
{
	// A plain scene component has no sockets, so whatever the name, children attach to its own
	// origin.
	return ComponentToWorld;
}

FVector USceneComponent::K2_GetComponentLocation() const
{
	return GetComponentLocation();
}

void USceneComponent::UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	// The left transform applies first: relative, then parent. A relative location of (10,0,0)
	// under an unrotated parent at (100,0,0) with scale 2 ends at (120,0,0).
	ComponentToWorld = AttachParent ? GetRelativeTransform() * GetParentToWorld() : GetRelativeTransform();
	// The order of these steps matters. Bounds are computed from the new ComponentToWorld, the
	// hook and the scene then see both up to date, and the children come last because they read
	// this component's new transform.
	UpdateBounds();
	OnUpdateTransform(UpdateTransformFlags, Teleport);
	if (IsRegistered())
	{
		SendRenderTransform();
	}
	PropagateTransformToChildren(Teleport);
}

FBoxSphereBounds USceneComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	// With no geometry of its own, the component has bounds of zero size at its location.
	return FBoxSphereBounds(LocalToWorld.GetLocation(), FVector::ZeroVector, 0.0);
}

void USceneComponent::UpdateBounds()
{
	Bounds = CalcBounds(ComponentToWorld);
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	if (!Parent)
	{
		UE_LOG(LogActorComponent, Warning, TEXT("AttachToComponent: %s cannot be attached to nothing"), *GetFullName());
		return false;
	}
	// A cycle would make the parent walk in IsAttachedTo and the recursion in
	// PropagateTransformToChildren run without end.
	if (Parent == this || Parent->IsAttachedTo(this))
	{
		UE_LOG(LogActorComponent, Warning, TEXT("AttachToComponent: attaching %s to %s would make a cycle"), *GetFullName(),
		       *Parent->GetFullName());
		return false;
	}
	// Checking the child list tells a finished attachment from one that SetupAttachment merely
	// recorded. The recorded one has the same parent and socket but must still go through the
	// steps below.
	if (Parent == AttachParent && SocketName == AttachSocketName && Parent->AttachChildren.Contains(this))
	{
		return true;
	}
	// Detaching clears the old link and recalculates ComponentToWorld. Parts whose rule is
	// KeepWorld come through with their world value unchanged, which the relative transform
	// computed below depends on.
	DetachFromComponent(FDetachmentTransformRules(AttachmentRules, false));
	AttachParent = Parent;
	AttachSocketName = SocketName;
	Parent->AttachChildren.Add(this);
	// AttachParent and AttachSocketName must be set by now, since GetParentToWorld reads both.
	// With KeepWorld, a component at world X 50 under an unrotated, unscaled parent at X 20 gets a
	// relative X of 30.
	ApplyAttachmentRules(AttachmentRules, ComponentToWorld.GetRelativeTransform(GetParentToWorld()));
	UpdateComponentToWorld(EUpdateTransformFlags::None, ETeleportType::TeleportPhysics);
	return true;
}

// Location, rotation and scale follow their own rules, so a component can keep its world location
// while its scale snaps to the parent's. KeepRelative leaves the stored value alone, and the
// caller must update the world transform afterwards.
void USceneComponent::ApplyAttachmentRules(const FAttachmentTransformRules& AttachmentRules, const FTransform& RelativeToParent)
{
	switch (AttachmentRules.LocationRule)
	{
		case EAttachmentRule::KeepRelative:
			break;
		case EAttachmentRule::KeepWorld:
			RelativeLocation = RelativeToParent.GetTranslation();
			break;
		case EAttachmentRule::SnapToTarget:
			RelativeLocation = FVector::ZeroVector;
			break;
	}
	switch (AttachmentRules.RotationRule)
	{
		case EAttachmentRule::KeepRelative:
			break;
		case EAttachmentRule::KeepWorld:
			RelativeRotation = RelativeToParent.Rotator();
			break;
		case EAttachmentRule::SnapToTarget:
			RelativeRotation = FRotator::ZeroRotator;
			break;
	}
	switch (AttachmentRules.ScaleRule)
	{
		case EAttachmentRule::KeepRelative:
			break;
		case EAttachmentRule::KeepWorld:
			RelativeScale3D = RelativeToParent.GetScale3D();
			break;
		case EAttachmentRule::SnapToTarget:
			RelativeScale3D = FVector(1.0, 1.0, 1.0);
			break;
	}
}

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	if (!ensureMsgf(!IsRegistered(), TEXT("SetupAttachment on %s: the component is registered; use AttachToComponent"), *GetFullName()))
	{
		return;
	}
	if (!ensureMsgf(InParent != this, TEXT("SetupAttachment: %s cannot be attached to itself"), *GetFullName()))
	{
		return;
	}
	// A null parent is accepted and clears a parent recorded earlier.
	if (!ensureMsgf(!InParent || !InParent->IsAttachedTo(this), TEXT("SetupAttachment: attaching %s would make a cycle"), *GetFullName()))
	{
		return;
	}
	if (!ensureMsgf(!AttachParent || !AttachParent->AttachChildren.Contains(this),
	                TEXT("SetupAttachment on %s: the component is already attached; use AttachToComponent"), *GetFullName()))
	{
		return;
	}
	// The parent's child list and the transforms stay untouched; OnRegister completes the link
	// through AttachToComponent.
	AttachParent = InParent;
	AttachSocketName = InSocketName;
}

void USceneComponent::DetachFromComponent(const FDetachmentTransformRules& DetachmentRules)
{
	if (!AttachParent)
	{
		return;
	}
	// The parent's list is corrected while AttachParent still points to it.
	AttachParent->AttachChildren.Remove(this);
	AttachParent = nullptr;
	AttachSocketName = NAME_None;
	// Without a parent, relative values are world values, so keeping the world place means copying
	// it over. A component at relative X 10 and world X 110 stays at 110 with KeepWorld and moves
	// to 10 with KeepRelative.
	if (DetachmentRules.LocationRule == EDetachmentRule::KeepWorld)
	{
		RelativeLocation = ComponentToWorld.GetTranslation();
	}
	if (DetachmentRules.RotationRule == EDetachmentRule::KeepWorld)
	{
		RelativeRotation = ComponentToWorld.Rotator();
	}
	if (DetachmentRules.ScaleRule == EDetachmentRule::KeepWorld)
	{
		RelativeScale3D = ComponentToWorld.GetScale3D();
	}
	UpdateComponentToWorld();
}

USceneComponent* USceneComponent::GetAttachParent() const
{
	return AttachParent;
}

FName USceneComponent::GetAttachSocketName() const
{
	return AttachSocketName;
}

const TArray<TObjectPtr<USceneComponent>>& USceneComponent::GetAttachChildren() const
{
	return AttachChildren;
}

void USceneComponent::GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const
{
	Children.Reset();
	if (bIncludeAllDescendants)
	{
		AppendDescendants(Children);
		return;
	}
	for (USceneComponent* Child : AttachChildren)
	{
		Children.Add(Child);
	}
}

void USceneComponent::AppendDescendants(TArray<USceneComponent*>& Children) const
{
	// Depth first: each child, then everything below it.
	for (USceneComponent* Child : AttachChildren)
	{
		if (Child)
		{
			Children.Add(Child);
			Child->AppendDescendants(Children);
		}
	}
}

int32 USceneComponent::GetNumChildrenComponents() const
{
	return AttachChildren.Num();
}

USceneComponent* USceneComponent::GetChildComponent(int32 ChildIndex) const
{
	return AttachChildren.IsValidIndex(ChildIndex) ? AttachChildren[ChildIndex].Get() : nullptr;
}

bool USceneComponent::IsAttachedTo(const USceneComponent* TestComp) const
{
	// The walk starts at the parent, so a component does not count as attached to itself. It
	// follows AttachParent rather than child lists, so it also sees links that SetupAttachment has
	// recorded but registration has not completed.
	for (const USceneComponent* Parent = AttachParent; Parent; Parent = Parent->AttachParent)
	{
		if (Parent == TestComp)
		{
			return true;
		}
	}
	return false;
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	SetVisibilityFlag(bNewVisibility);
	if (!bPropagateToChildren)
	{
		return;
	}
	TArray<USceneComponent*> Descendants;
	// The descendants are collected before their flags change, so a visibility callback that
	// alters the tree does not disturb the loop.
	GetChildrenComponents(true, Descendants);
	for (USceneComponent* Descendant : Descendants)
	{
		Descendant->SetVisibilityFlag(bNewVisibility);
	}
}

void USceneComponent::ToggleVisibility(bool bPropagateToChildren)
{
	// Descendants receive this component's new value and are not toggled one by one: toggling a
	// visible parent hides a child that was already hidden as well.
	SetVisibility(!bVisible, bPropagateToChildren);
}

void USceneComponent::SetHiddenInGame(bool NewHidden, bool bPropagateToChildren)
{
	SetHiddenInGameFlag(NewHidden);
	if (!bPropagateToChildren)
	{
		return;
	}
	TArray<USceneComponent*> Descendants;
	GetChildrenComponents(true, Descendants);
	for (USceneComponent* Descendant : Descendants)
	{
		Descendant->SetHiddenInGameFlag(NewHidden);
	}
}

bool USceneComponent::IsVisible() const
{
	// The hidden-in-game flag counts where the world uses such flags, and also when there is no
	// world. Parents are not consulted; their state reaches a child just when a setter propagates
	// it.
	if (bHiddenInGame)
	{
		const UWorld* World = GetWorld();
		if (!World || World->UsesGameHiddenFlags())
		{
			return false;
		}
	}
	return bVisible;
}

bool USceneComponent::GetVisibleFlag() const
{
	return bVisible;
}

void USceneComponent::SetMobility(EComponentMobility::Type NewMobility)
{
	Mobility = NewMobility;
}

EComponentMobility::Type USceneComponent::GetMobility() const
{
	return Mobility;
}

bool USceneComponent::IsMovable() const
{
	return Mobility == EComponentMobility::Movable;
}

void USceneComponent::DestroyComponent(bool bPromoteChildren)
{
	// Without a parent there is nothing to promote the children to; they are then detached in
	// OnComponentDestroyed and keep their world transforms.
	if (bPromoteChildren && AttachParent)
	{
		USceneComponent* NewParent = AttachParent;
		// A copy is walked because attaching a child elsewhere removes it from AttachChildren.
		const TArray<TObjectPtr<USceneComponent>> Children = AttachChildren;
		for (USceneComponent* Child : Children)
		{
			Child->AttachToComponent(NewParent, FAttachmentTransformRules::KeepWorldTransform);
		}
	}
	Super::DestroyComponent(bPromoteChildren);
}

void USceneComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	Super::OnComponentDestroyed(bDestroyingHierarchy);
	// Keeping world transforms here means the children do not move when this component leaves its
	// parent, nor when they are released next.
	DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	DetachChildren();
}

void USceneComponent::DetachChildren()
{
	// Each detach removes an entry from AttachChildren, so the loop needs its own copy.
	const TArray<TObjectPtr<USceneComponent>> Children = AttachChildren;
	for (USceneComponent* Child : Children)
	{
		Child->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
}

void USceneComponent::OnRegister()
{
	// Completes a link recorded by SetupAttachment; one already complete returns early. The socket
	// name is passed by value, so it survives the detach inside, which resets the member. If
	// attaching is refused, the recorded link is dropped and the component becomes a root.
	if (AttachParent && !AttachToComponent(AttachParent, FAttachmentTransformRules::KeepRelativeTransform, AttachSocketName))
	{
		AttachParent = nullptr;
		AttachSocketName = NAME_None;
	}
	Super::OnRegister();
	// The transform and bounds are brought up to date before CreateRenderState, so the scene
	// receives current values.
	UpdateComponentToWorld();
	CreateRenderState();
}

void USceneComponent::OnUnregister()
{
	// The render state goes first, the reverse of the order in OnRegister.
	DestroyRenderState();
	Super::OnUnregister();
}

void USceneComponent::MarkRenderStateDirty()
{
	if (IsRegistered())
	{
		// A rebuild may leave the component out of the scene: a light that has just been hidden is
		// removed here and then declined by its own CreateRenderState.
		DestroyRenderState();
		CreateRenderState();
	}
}

void USceneComponent::CreateRenderState() {}

void USceneComponent::DestroyRenderState() {}

void USceneComponent::SendRenderTransform() {}

void USceneComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport) {}

void USceneComponent::OnVisibilityChanged() {}

void USceneComponent::OnHiddenInGameChanged() {}

FTransform USceneComponent::GetParentToWorld() const
{
	return AttachParent ? AttachParent->GetSocketTransform(AttachSocketName) : FTransform::Identity;
}

void USceneComponent::PropagateTransformToChildren(ETeleportType Teleport)
{
	// Each child updates itself and then its own children, so a change reaches the whole subtree,
	// parents first. The loop walks the live array, so an OnUpdateTransform override must not
	// attach or detach siblings.
	for (USceneComponent* Child : AttachChildren)
	{
		Child->UpdateComponentToWorld(EUpdateTransformFlags::PropagateFromParent, Teleport);
	}
}

void USceneComponent::SetVisibilityFlag(bool bNewVisibility)
{
	if (bVisible != bNewVisibility)
	{
		// The flag is stored before the callback and the rebuild, because both may ask IsVisible
		// and need the new answer.
		bVisible = bNewVisibility;
		OnVisibilityChanged();
		MarkRenderStateDirty();
	}
}

void USceneComponent::SetHiddenInGameFlag(bool bNewHidden)
{
	// An unchanged value ends here, so setting a whole subtree rebuilds just the components whose
	// flag really differs.
	if (bHiddenInGame != bNewHidden)
	{
		bHiddenInGame = bNewHidden;
		OnHiddenInGameChanged();
		MarkRenderStateDirty();
	}
}
