/*
 * Takes a component through creation, registration, initialization, play and teardown.
 * RegisterComponentWithWorld runs the steps forward, leaving out initialization and play while the
 * owner has not reached them; DestroyComponent and BeginDestroy run them back. A flag records each
 * stage and guards it against running twice. The base versions of the overridable events set these
 * flags, so an override must call Super.
 */
#include "Components/ActorComponent.h"

#include "Components/SceneComponent.h"
#include "EngineLogs.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

UActorComponent::UActorComponent()
{
	InitializeDefaults();
}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	InitializeDefaults();
}

void UActorComponent::InitializeDefaults()
{
	PrimaryComponentTick.TickGroup = TG_DuringPhysics;
	// A child that wants to tick must turn this on; otherwise both enabling and registering the
	// tick do nothing.
	PrimaryComponentTick.bCanEverTick = false;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	bAutoActivate = false;
	bWantsInitializeComponent = false;
	bAutoRegister = true;
	WorldPrivate = nullptr;
	OwnerPrivate = nullptr;
	bRegistered = false;
	bHasBeenCreated = false;
	bHasBeenInitialized = false;
	bHasBegunPlay = false;
	bIsActive = false;
	bIsBeingDestroyed = false;
	bReplicates = false;
}

void UActorComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// The constructors have run: the start state of the tick follows its final setting.
	PrimaryComponentTick.SetTickFunctionEnable(PrimaryComponentTick.bStartWithTickEnabled);
	// The owner is the nearest actor up the outer chain, not necessarily the direct outer. It is
	// told of the component here, so that each knows the other.
	OwnerPrivate = GetTypedOuter<AActor>();
	if (OwnerPrivate)
	{
		OwnerPrivate->AddOwnedComponent(this);
	}
}

bool UActorComponent::ComponentHasTag(FName Tag) const
{
	// NAME_None never matches, even if the list contains it.
	return Tag != NAME_None && ComponentTags.Contains(Tag);
}

AActor* UActorComponent::GetOwner() const
{
	return OwnerPrivate;
}

UWorld* UActorComponent::GetWorld() const
{
	// The registered world comes first; before registration the owner's world answers.
	if (WorldPrivate)
	{
		return WorldPrivate;
	}
	return OwnerPrivate ? OwnerPrivate->GetWorld() : nullptr;
}

void UActorComponent::RegisterComponent()
{
	AActor* MyOwner = GetOwner();
	UWorld* MyOwnerWorld = MyOwner ? MyOwner->GetWorld() : nullptr;
	if (!MyOwnerWorld)
	{
		UE_LOG(LogActorComponent, Warning, TEXT("RegisterComponent: %s has no owner in a world; it stays unregistered"), *GetFullName());
		return;
	}
	RegisterComponentWithWorld(MyOwnerWorld);
}

void UActorComponent::RegisterComponentWithWorld(UWorld* InWorld)
{
	if (IsRegistered())
	{
		UE_LOG(LogActorComponent, Log, TEXT("RegisterComponentWithWorld: %s is already registered"), *GetFullName());
		return;
	}
	if (!InWorld || !IsValid(this))
	{
		return;
	}
	// Creation is announced at the first registration if it has not been before; registering again
	// does not repeat it.
	if (!bHasBeenCreated)
	{
		OnComponentCreated();
	}
	// Must precede the register events: OnRegister calls GetWorld(), and a component without an
	// owner has no other way to find its world.
	WorldPrivate = InWorld;
	ExecuteRegisterEvents();
	AActor* MyOwner = GetOwner();
	if (!MyOwner)
	{
		// With no owner to wait for, initialization and tick registration happen at once.
		// BeginPlay is not sent on this path.
		if (bWantsInitializeComponent && !bHasBeenInitialized)
		{
			InitializeComponent();
		}
		RegisterAllComponentTickFunctions(true);
		return;
	}
	FinishRegistrationWithOwner(MyOwner);
}

void UActorComponent::FinishRegistrationWithOwner(AActor* MyOwner)
{
	// A component added to an actor that is already initialized catches up here, before BeginPlay.
	// For an earlier actor the step is skipped.
	if (bWantsInitializeComponent && !bHasBeenInitialized && MyOwner->IsActorInitialized())
	{
		InitializeComponent();
	}
	// IsActorBeginningPlay covers components registered while the owner is still in the middle of
	// its own BeginPlay.
	if (MyOwner->HasActorBegunPlay() || MyOwner->IsActorBeginningPlay())
	{
		RegisterAllComponentTickFunctions(true);
		// Unregistering does not end play, so a component registered again gets its tick back
		// without a second BeginPlay.
		if (!bHasBegunPlay)
		{
			BeginPlay();
			if (!bHasBegunPlay)
			{
				UE_LOG(LogActorComponent, Error, TEXT("%s failed to route BeginPlay: call Super::BeginPlay() in its BeginPlay"),
				       *GetFullName());
			}
		}
	}
}

void UActorComponent::UnregisterComponent()
{
	if (!bRegistered)
	{
		return;
	}
	// Runs while WorldPrivate is still set, so that OnUnregister overrides can reach the world.
	ExecuteUnregisterEvents();
	RegisterAllComponentTickFunctions(false);
	WorldPrivate = nullptr;
}

bool UActorComponent::IsRegistered() const
{
	return bRegistered;
}

bool UActorComponent::HasBeenCreated() const
{
	return bHasBeenCreated;
}

bool UActorComponent::HasBeenInitialized() const
{
	return bHasBeenInitialized;
}

void UActorComponent::DestroyComponent(bool bPromoteChildren)
{
	if (bIsBeingDestroyed)
	{
		return;
	}
	// Set before any event goes out, so that a script destroying the component again from EndPlay
	// returns at once.
	bIsBeingDestroyed = true;
	if (bHasBegunPlay)
	{
		// Teardown mirrors the start: play ends and initialization is undone while the component
		// is still registered and still has its owner.
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	UnregisterComponent();
	if (AActor* MyOwner = GetOwner())
	{
		MyOwner->RemoveInstanceComponent(this);
		MyOwner->RemoveOwnedComponent(this);
		// The actor must not keep a destroyed component as its root.
		if (MyOwner->GetRootComponent() == this)
		{
			MyOwner->SetRootComponent(nullptr);
		}
	}
	OnComponentDestroyed(false);
	MarkAsGarbage();
}

void UActorComponent::K2_DestroyComponent(UObject* Object)
{
	DestroyComponent();
}

bool UActorComponent::IsBeingDestroyed() const
{
	return bIsBeingDestroyed;
}

void UActorComponent::Activate(bool bReset)
{
	// With bReset, a component that is already active has its tick enabled again.
	if (bReset || !IsActive())
	{
		SetComponentTickEnabled(true);
		bIsActive = true;
	}
}

void UActorComponent::Deactivate()
{
	if (IsActive())
	{
		SetComponentTickEnabled(false);
		bIsActive = false;
	}
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
	if (bNewActive != IsActive() || bReset)
	{
		if (bNewActive)
		{
			Activate(bReset);
		}
		else
		{
			Deactivate();
		}
	}
}

bool UActorComponent::IsActive() const
{
	return bIsActive;
}

void UActorComponent::SetAutoActivate(bool bNewAutoActivate)
{
	if (!bRegistered)
	{
		bAutoActivate = bNewAutoActivate;
	}
	else
	{
		UE_LOG(LogActorComponent, Warning,
		       TEXT("SetAutoActivate on %s: the component is registered; auto-activation is decided at registration"), *GetFullName());
	}
}

void UActorComponent::SetComponentTickEnabled(bool bEnabled)
{
	// Class defaults and archetypes are templates and do not tick.
	if (PrimaryComponentTick.bCanEverTick && !HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		PrimaryComponentTick.SetTickFunctionEnable(bEnabled);
	}
}

bool UActorComponent::IsComponentTickEnabled() const
{
	return PrimaryComponentTick.IsTickFunctionEnabled();
}

void UActorComponent::SetComponentTickInterval(float TickInterval)
{
	PrimaryComponentTick.TickInterval = TickInterval;
}

float UActorComponent::GetComponentTickInterval() const
{
	return PrimaryComponentTick.TickInterval;
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	ReceiveTick(DeltaTime);
}

void UActorComponent::RegisterComponentTickFunctions(bool bRegister)
{
	if (!bRegister)
	{
		PrimaryComponentTick.UnRegisterTickFunction();
		return;
	}
	if (!PrimaryComponentTick.bCanEverTick || HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		return;
	}
	AActor* MyOwner = GetOwner();
	ULevel* Level = MyOwner ? MyOwner->GetLevel() : nullptr;
	if (!Level)
	{
		// Without an owner's level, the tick goes to the persistent level of the component's
		// world.
		UWorld* World = GetWorld();
		Level = World ? World->PersistentLevel.Get() : nullptr;
	}
	if (Level)
	{
		PrimaryComponentTick.Target = this;
		// A tick that is already on stays on. With bAutoActivate set and bStartWithTickEnabled
		// false, OnRegister has activated the component before this line, and that must survive.
		// With bStartWithTickEnabled true, registering turns the tick on even if it was switched
		// off before.
		PrimaryComponentTick.SetTickFunctionEnable(PrimaryComponentTick.bStartWithTickEnabled ||
		                                           PrimaryComponentTick.IsTickFunctionEnabled());
		PrimaryComponentTick.RegisterTickFunction(Level);
	}
}

void UActorComponent::RegisterAllComponentTickFunctions(bool bRegister)
{
	RegisterComponentTickFunctions(bRegister);
}

void UActorComponent::BeginPlay()
{
	check(bRegistered);
	check(!bHasBegunPlay);
	ReceiveBeginPlay();
	// Set after the script event, so HasBegunPlay() is still false inside it.
	// FinishRegistrationWithOwner reads this flag to detect an override that did not call Super.
	bHasBegunPlay = true;
}

void UActorComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	check(bHasBegunPlay);
	// Scripts are not called from an object the collector is destroying.
	if (!HasAnyFlags(RF_BeginDestroyed))
	{
		ReceiveEndPlay(EndPlayReason);
	}
	bHasBegunPlay = false;
}

bool UActorComponent::HasBegunPlay() const
{
	return bHasBegunPlay;
}

void UActorComponent::InitializeComponent()
{
	// Registration comes first, and a second call without UninitializeComponent between them stops
	// here.
	check(bRegistered);
	check(!bHasBeenInitialized);
	bHasBeenInitialized = true;
}

void UActorComponent::UninitializeComponent()
{
	check(bHasBeenInitialized);
	bHasBeenInitialized = false;
}

void UActorComponent::OnComponentCreated()
{
	ensureMsgf(!bHasBeenCreated, TEXT("%s: OnComponentCreated sent twice"), *GetFullName());
	bHasBeenCreated = true;
}

void UActorComponent::OnComponentDestroyed(bool bDestroyingHierarchy)
{
	// Cleared so that BeginDestroy does not announce the destruction a second time.
	bHasBeenCreated = false;
}

void UActorComponent::SetIsReplicatedByDefault(bool bNewReplicates)
{
	bReplicates = bNewReplicates;
}

void UActorComponent::SetIsReplicated(bool bShouldReplicate)
{
	bReplicates = bShouldReplicate;
}

bool UActorComponent::GetIsReplicated() const
{
	return bReplicates;
}

void UActorComponent::BeginDestroy()
{
	// The collector can get here without DestroyComponent having run, so the remaining stages are
	// undone now. After DestroyComponent the flags are already clear and these steps are passed
	// over.
	if (bHasBegunPlay)
	{
		EndPlay(EEndPlayReason::Destroyed);
	}
	if (bHasBeenInitialized)
	{
		UninitializeComponent();
	}
	ExecuteUnregisterEvents();
	PrimaryComponentTick.UnRegisterTickFunction();
	if (bHasBeenCreated)
	{
		OnComponentDestroyed(true);
	}
	WorldPrivate = nullptr;
	if (OwnerPrivate)
	{
		// Takes the component off the owner's list, so that the actor keeps no pointer to an
		// object being destroyed.
		OwnerPrivate->RemoveOwnedComponent(this);
	}
	Super::BeginDestroy();
}

void UActorComponent::OnRegister()
{
	checkf(!bRegistered, TEXT("%s: OnRegister on a registered component"), *GetFullName());
	// Set before activation, so that code reached from Activate() sees a registered component.
	bRegistered = true;
	if (bAutoActivate)
	{
		AActor* MyOwner = GetOwner();
		UWorld* World = GetWorld();
		// In a game world, a component whose owner is not yet initialized is not activated here.
		// In other worlds, or without an owner, there is nothing to wait for.
		if (!World || !World->IsGameWorld() || !MyOwner || MyOwner->IsActorInitialized())
		{
			Activate(true);
		}
	}
}

void UActorComponent::OnUnregister()
{
	check(bRegistered);
	bRegistered = false;
}

void UActorComponent::ExecuteRegisterEvents()
{
	if (!bRegistered)
	{
		OnRegister();
		checkf(bRegistered, TEXT("%s failed to route OnRegister: call Super::OnRegister() in its OnRegister"), *GetFullName());
	}
}

void UActorComponent::ExecuteUnregisterEvents()
{
	// Lets both teardown paths call this: for a component that is not registered it does nothing,
	// and OnUnregister's check is not hit.
	if (bRegistered)
	{
		OnUnregister();
		checkf(!bRegistered, TEXT("%s failed to route OnUnregister: call Super::OnUnregister() in its OnUnregister"), *GetFullName());
	}
}
