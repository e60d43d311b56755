/*
 * Gives an actor its placement, its tick, its component lists and its passage into and out of
 * play. Placement is that of the root component: without one, the getters return neutral values
 * and the setters change nothing. ActorHasBegunPlay moves from not begun, through beginning, to
 * begun and back, and the begin and end play methods test it to run once per cycle. Destroy hands
 * the actor to its world, while Destroyed ends play through RouteEndPlay and then raises its
 * Receive event. Loops that start, stop or unregister components walk a local list, so
 * OwnedComponents may change while they run.
 */
#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "EngineLogs.h"
#include "Engine/GameInstance.h"
#include "Engine/Level.h"
#include "Engine/World.h"

AActor::AActor()
{
	InitializeDefaults();
}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

// Both constructors call this, so an actor starts in the same state whichever one a subclass uses.
// Ticking is opt-in: bCanEverTick stays false until a subclass sets it.
void AActor::InitializeDefaults()
{
	PrimaryActorTick.TickGroup = TG_PrePhysics;
	PrimaryActorTick.bCanEverTick = false;
	PrimaryActorTick.bStartWithTickEnabled = true;
	bHidden = false;
	ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
	bActorInitialized = false;
	bActorIsBeingDestroyed = false;
	bActorWantsDestroyDuringBeginPlay = false;
	bHasFinishedSpawning = false;
}

void AActor::PostInitProperties()
{
	Super::PostInitProperties();
	// The constructors have run: the start state of the tick follows its final setting.
	PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.bStartWithTickEnabled);
}

// NAME_None never matches, even if an empty entry was left in Tags.
bool AActor::ActorHasTag(FName Tag) const
{
	return Tag != NAME_None && Tags.Contains(Tag);
}

USceneComponent* AActor::GetRootComponent() const
{
	return RootComponent;
}

// Null is accepted and clears the root. A component owned by another actor is refused and the old
// root stays, since every placement call here goes through this pointer.
bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		UE_LOG(LogActor, Error, TEXT("SetRootComponent: %s is not owned by %s"), *NewRootComponent->GetFullName(), *GetFullName());
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentRotation() : FRotator::ZeroRotator;
}

FQuat AActor::GetActorQuat() const
{
	return RootComponent ? RootComponent->GetComponentQuat() : FQuat::Identity;
}

// The fallback scale is one, not zero, so that code multiplying by it leaves sizes unchanged.
FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentScale() : FVector(1.0, 1.0, 1.0);
}

FTransform AActor::GetActorTransform() const
{
	return GetTransform();
}

// Returns a reference into the root component, or to the static identity, so no temporary is
// bound. Copy the result if it must outlast a move or the loss of the root.
const FTransform& AActor::GetTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorForwardVector() const
{
	return RootComponent ? RootComponent->GetForwardVector() : FVector::ForwardVector;
}

FVector AActor::GetActorRightVector() const
{
	return RootComponent ? RootComponent->GetRightVector() : FVector::RightVector;
}

FVector AActor::GetActorUpVector() const
{
	return RootComponent ? RootComponent->GetUpVector() : FVector::UpVector;
}

// True means only that there was a root to move. With bSweep set, read OutSweepHitResult to learn
// whether something was hit on the way.
bool AActor::SetActorLocation(const FVector& NewLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldLocation(NewLocation, bSweep, OutSweepHitResult, Teleport);
	return true;
}

// Rotation alone is applied without a sweep, so no hit can be reported; use
// SetActorLocationAndRotation when one is needed.
bool AActor::SetActorRotation(FRotator NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
	return true;
}

bool AActor::SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldRotation(NewRotation, false, nullptr, Teleport);
	return true;
}

bool AActor::SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep, FHitResult* OutSweepHitResult,
                                         ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation, bSweep, OutSweepHitResult, Teleport);
	return true;
}

bool AActor::SetActorTransform(const FTransform& NewTransform, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetWorldTransform(NewTransform, bSweep, OutSweepHitResult, Teleport);
	return true;
}

// Returns nothing, so a caller can't tell from the call that a rootless actor ignored the scale.
// The relative setters below behave the same way.
void AActor::SetActorScale3D(FVector NewScale3D)
{
	if (RootComponent)
	{
		RootComponent->SetWorldScale3D(NewScale3D);
	}
}

void AActor::SetActorRelativeLocation(FVector NewRelativeLocation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeLocation(NewRelativeLocation, bSweep, OutSweepHitResult, Teleport);
	}
}

void AActor::SetActorRelativeRotation(FRotator NewRelativeRotation, bool bSweep, FHitResult* OutSweepHitResult, ETeleportType Teleport)
{
	if (RootComponent)
	{
		RootComponent->SetRelativeRotation(NewRelativeRotation, bSweep, OutSweepHitResult, Teleport);
	}
}

FVector AActor::K2_GetActorLocation() const
{
	return GetActorLocation();
}

FRotator AActor::K2_GetActorRotation() const
{
	return GetActorRotation();
}

// Has no effect on an actor that can't tick, nor on class defaults and archetypes, whose tick
// settings serve as templates for other objects.
void AActor::SetActorTickEnabled(bool bEnabled)
{
	if (PrimaryActorTick.bCanEverTick && !HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		PrimaryActorTick.SetTickFunctionEnable(bEnabled);
	}
}

bool AActor::IsActorTickEnabled() const
{
	return PrimaryActorTick.IsTickFunctionEnabled();
}

void AActor::SetActorTickInterval(float TickInterval)
{
	PrimaryActorTick.TickInterval = TickInterval;
}

float AActor::GetActorTickInterval() const
{
	return PrimaryActorTick.TickInterval;
}

// An override that leaves out Super::Tick also silences ReceiveTick.
void AActor::Tick(float DeltaSeconds)
{
	ReceiveTick(DeltaSeconds);
}

// The tick may still fire for an actor that is on its way out or has left its world, so these
// tests stand between the tick function and Tick.
void AActor::TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction)
{
	if (IsValid(this) && !bActorIsBeingDestroyed && GetWorld())
	{
		Tick(DeltaTime);
	}
}

void AActor::RegisterActorTickFunctions(bool bRegister)
{
	// Unregistering comes before the level lookup, so it also works for an actor that no longer
	// has a level.
	if (!bRegister)
	{
		PrimaryActorTick.UnRegisterTickFunction();
		return;
	}
	ULevel* Level = GetLevel();
	if (PrimaryActorTick.bCanEverTick && Level)
	{
		PrimaryActorTick.Target = this;
		// A tick switched on before registration stays on even if bStartWithTickEnabled is false.
		// The reverse doesn't hold: with bStartWithTickEnabled true, an earlier
		// SetActorTickEnabled(false) is overridden here.
		PrimaryActorTick.SetTickFunctionEnable(PrimaryActorTick.bStartWithTickEnabled || PrimaryActorTick.IsTickFunctionEnabled());
		PrimaryActorTick.RegisterTickFunction(Level);
	}
}

// BeginPlay passes false for bDoComponents because BeginPlayComponents registers each component's
// ticks just before that component begins play. RouteEndPlay passes true to drop them all
// together.
void AActor::RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents)
{
	RegisterActorTickFunctions(bRegister);
	if (!bDoComponents)
	{
		return;
	}
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		Component->RegisterAllComponentTickFunctions(bRegister);
	}
}

// Entry point for beginning play. It does nothing if play has begun or is beginning, or if the
// actor is invalid or in no world, so repeated calls don't run BeginPlay twice.
void AActor::DispatchBeginPlay(bool bFromLevelStreaming)
{
	UWorld* World = (!HasActorBegunPlay() && !IsActorBeginningPlay() && IsValid(this)) ? GetWorld() : nullptr;
	if (!World)
	{
		return;
	}
	ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
	BeginPlay();
	// The base moves the state on; an actor destroyed after it ran has already ended play again.
	if (ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay)
	{
		UE_LOG(LogActor, Error, TEXT("%s failed to route BeginPlay: call Super::BeginPlay() in its BeginPlay"), *GetFullName());
		ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
	}
	// A destruction asked for while BeginPlay was running is carried out here, once the state has
	// left BeginningPlay. The flag is cleared first so the request is used only once.
	if (bActorWantsDestroyDuringBeginPlay)
	{
		bActorWantsDestroyDuringBeginPlay = false;
		World->DestroyActor(this);
	}
}

bool AActor::HasActorBegunPlay() const
{
	return ActorHasBegunPlay == EActorBeginPlayState::HasBegunPlay;
}

bool AActor::IsActorBeginningPlay() const
{
	return ActorHasBegunPlay == EActorBeginPlayState::BeginningPlay;
}

bool AActor::IsActorInitialized() const
{
	return bActorInitialized;
}

// Components begin play before ReceiveBeginPlay, so that event can rely on them. The state becomes
// HasBegunPlay only at the end; an override that skips this base leaves it at BeginningPlay, which
// DispatchBeginPlay detects and reports.
void AActor::BeginPlay()
{
	ActorHasBegunPlay = EActorBeginPlayState::BeginningPlay;
	RegisterAllActorTickFunctions(true, false);
	BeginPlayComponents();
	ReceiveBeginPlay();
	ActorHasBegunPlay = EActorBeginPlayState::HasBegunPlay;
}

// Walks a list taken at the start: a component added by another's BeginPlay isn't visited in this
// pass, and one that already began play is skipped.
void AActor::BeginPlayComponents()
{
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		// An earlier component's BeginPlay may have destroyed this one.
		if (!IsValid(Component) || !Component->IsRegistered() || Component->HasBegunPlay())
		{
			continue;
		}
		Component->RegisterAllComponentTickFunctions(true);
		Component->BeginPlay();
		if (!Component->HasBegunPlay())
		{
			UE_LOG(LogActor, Error, TEXT("%s failed to route BeginPlay: call Super::BeginPlay() in its BeginPlay"),
			       *Component->GetFullName());
		}
	}
}

// Ends play only if it began, and uninitializes components only if the actor was initialized. Tick
// functions are unregistered in either case, since components may have registered theirs without
// the actor reaching play.
void AActor::RouteEndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (bActorInitialized)
	{
		if (HasActorBegunPlay())
		{
			EndPlay(EndPlayReason);
		}
		UninitializeComponents();
	}
	RegisterAllActorTickFunctions(false, true);
}

void AActor::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (!HasActorBegunPlay())
	{
		return;
	}
	// The state is reset before anything is notified, so a nested EndPlay returns at the test
	// above. ReceiveEndPlay then runs while the components are still in play, the reverse of the
	// order in BeginPlay.
	ActorHasBegunPlay = EActorBeginPlayState::HasNotBegunPlay;
	ReceiveEndPlay(EndPlayReason);
	EndPlayComponents(EndPlayReason);
}

void AActor::EndPlayComponents(EEndPlayReason::Type EndPlayReason)
{
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		// Passing over components that never began play keeps each EndPlay paired with a
		// BeginPlay.
		if (Component->HasBegunPlay())
		{
			Component->EndPlay(EndPlayReason);
		}
	}
}

// An actor already being destroyed counts as success, so callers may ask twice. False comes from
// having no world, or from the world's own answer.
bool AActor::Destroy(bool bNetForce, bool bShouldModifyLevel)
{
	if (IsPendingKillPending())
	{
		return true;
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		UE_LOG(LogSpawn, Warning, TEXT("Destroy: %s is in no world"), *GetFullName());
		return false;
	}
	return World->DestroyActor(this, bNetForce, bShouldModifyLevel);
}

void AActor::K2_DestroyActor()
{
	Destroy();
}

// Overrides should call this base, because it is what ends play. ReceiveDestroyed comes last,
// after the components have ended play and been uninitialized.
void AActor::Destroyed()
{
	RouteEndPlay(EEndPlayReason::Destroyed);
	ReceiveDestroyed();
}

bool AActor::IsActorBeingDestroyed() const
{
	return bActorIsBeingDestroyed;
}

// Covers both the time while destruction is running, when the object may still be valid, and the
// time after it has been marked as garbage.
bool AActor::IsPendingKillPending() const
{
	return bActorIsBeingDestroyed || !IsValid(this);
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
	check(Component);
	OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
	OwnedComponents.Remove(Component);
}

// InstanceComponents is a separate list from OwnedComponents: adding here doesn't make
// GetComponents or FindComponentByClass find the component.
void AActor::AddInstanceComponent(UActorComponent* Component)
{
	check(Component);
	InstanceComponents.AddUnique(Component);
}

void AActor::RemoveInstanceComponent(UActorComponent* Component)
{
	InstanceComponents.Remove(Component);
}

void AActor::ClearInstanceComponents(bool bDestroyComponents)
{
	// The copy lets the member list be emptied before any component is destroyed, so changes to
	// InstanceComponents during DestroyComponent can't disturb the loop.
	const TArray<UActorComponent*> Cleared = GetInstanceComponents();
	InstanceComponents.Empty();
	if (!bDestroyComponents)
	{
		return;
	}
	for (UActorComponent* Component : Cleared)
	{
		if (IsValid(Component))
		{
			Component->DestroyComponent();
		}
	}
}

TArray<UActorComponent*> AActor::GetInstanceComponents() const
{
	TArray<UActorComponent*> Result;
	for (UActorComponent* Component : InstanceComponents)
	{
		Result.Add(Component);
	}
	return Result;
}

// Earlier contents of OutComponents are discarded. A null class matches nothing and gives an empty
// list, and null entries are left out, so callers needn't test for them.
void AActor::GetComponents(TSubclassOf<UActorComponent> ComponentClass, TArray<UActorComponent*>& OutComponents,
                           bool bIncludeFromChildActors) const
{
	OutComponents.Reset();
	UClass* Class = ComponentClass.Get();
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && Class && Component->IsA(Class))
		{
			OutComponents.Add(Component);
		}
	}
}

// With several matches the first in OwnedComponents wins; the root gets no preference.
UActorComponent* AActor::FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const
{
	UClass* Class = ComponentClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	for (UActorComponent* Component : OwnedComponents)
	{
		if (Component && Component->IsA(Class))
		{
			return Component;
		}
	}
	return nullptr;
}

UActorComponent* AActor::GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const
{
	return FindComponentByClass(ComponentClass);
}

void AActor::UnregisterAllComponents(bool bForReregister)
{
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		if (Component->IsRegistered())
		{
			Component->UnregisterComponent();
		}
	}
}

void AActor::MarkComponentsAsGarbage()
{
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		// The component is notified before it is marked, so OnComponentDestroyed still runs on a
		// valid object.
		Component->OnComponentDestroyed(true);
		Component->MarkAsGarbage();
	}
}

// The world is found through the level, not stored. Class defaults belong to no world, and an
// actor with no level among its outers also gets null.
UWorld* AActor::GetWorld() const
{
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		return nullptr;
	}
	ULevel* Level = GetLevel();
	return Level ? Level->OwningWorld.Get() : nullptr;
}

ULevel* AActor::GetLevel() const
{
	return GetTypedOuter<ULevel>();
}

UGameInstance* AActor::GetGameInstance() const
{
	UWorld* World = GetWorld();
	return World ? World->GetGameInstance() : nullptr;
}

AActor* AActor::GetOwner() const
{
	return Owner;
}

// Walks up from the new owner and refuses a loop. If A owns B, then A->SetOwner(B) visits B, then
// A, finds itself and keeps the old owner. Since loops are refused, the walk ends at an actor
// without an owner. Null skips the walk and clears the owner.
void AActor::SetOwner(AActor* NewOwner)
{
	for (AActor* Candidate = NewOwner; Candidate; Candidate = Candidate->GetOwner())
	{
		if (Candidate == this)
		{
			UE_LOG(LogActor, Error, TEXT("SetOwner: %s cannot own %s, which would own itself"), *NewOwner->GetName(), *GetName());
			return;
		}
	}
	Owner = NewOwner;
}

FString AActor::GetActorNameOrLabel() const
{
	return GetName();
}

void AActor::SetActorHiddenInGame(bool bNewHidden)
{
	// An unchanged value returns early, which spares every scene component a needless render
	// update.
	if (bHidden == bNewHidden)
	{
		return;
	}
	bHidden = bNewHidden;
	// What the renderer draws of each component includes whether its owner is hidden.
	for (UActorComponent* Component : OwnedComponents)
	{
		if (USceneComponent* SceneComponent = Cast<USceneComponent>(Component))
		{
			SceneComponent->MarkRenderStateDirty();
		}
	}
}

bool AActor::IsHidden() const
{
	return bHidden;
}

// Runs when the object is being collected, and covers actors that never went through Destroyed:
// components and the tick must let go before the base class continues the teardown.
void AActor::BeginDestroy()
{
	UnregisterAllComponents();
	PrimaryActorTick.UnRegisterTickFunction();
	Super::BeginDestroy();
}
