// Spawning: from construction to begun play, and the registration of the actor's components.

#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "EngineLogs.h"
#include "Engine/World.h"

// First half of spawning. With deferred construction it stops once the components are registered,
// and the caller must call FinishSpawning later. As an example of the placement below, a class
// root at (0,0,50) spawned at (100,0,0) without rotation or scaling ends at (100,0,50).
void AActor::PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, bool bDeferConstruction)
{
	SetOwner(InOwner);
	FixupNativeRootComponent();
	if (RootComponent)
	{
		// The class's own root transform is kept, relative to the spawn transform.
		RootComponent->SetWorldTransform(RootComponent->GetRelativeTransform() * SpawnTransform);
	}
	// Components hear of their creation before they are registered, and by then the root is
	// already placed.
	DispatchOnComponentsCreated();
	RegisterAllComponents();
	PostActorCreated();
	if (!bDeferConstruction)
	{
		FinishSpawning(SpawnTransform, true);
	}
}

// Without a root, every placement call would be ignored. The first scene component found takes the
// part.
void AActor::FixupNativeRootComponent()
{
	if (RootComponent)
	{
		return;
	}
	TArray<USceneComponent*> SceneComponents;
	GetComponents(SceneComponents);
	if (SceneComponents.Num() > 0)
	{
		UE_LOG(LogActor, Warning, TEXT("%s has scene components but no root component: %s becomes the root"), *GetFullName(),
		       *SceneComponents[0]->GetName());
		SetRootComponent(SceneComponents[0]);
	}
}

void AActor::DispatchOnComponentsCreated()
{
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		if (IsValid(Component) && !Component->HasBeenCreated())
		{
			Component->OnComponentCreated();
			if (!Component->HasBeenCreated())
			{
				UE_LOG(LogActor, Error, TEXT("%s failed to route OnComponentCreated: call Super::OnComponentCreated()"),
				       *Component->GetFullName());
			}
		}
	}
}

// Runs once per actor. A true bIsDefaultTransform keeps the root where PostSpawnInitialize put it;
// otherwise a differing Transform is applied first, so OnConstruction sees the final placement.
void AActor::FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform)
{
	if (bHasFinishedSpawning)
	{
		UE_LOG(LogActor, Warning, TEXT("FinishSpawning: %s has already finished spawning"), *GetFullName());
		return;
	}
	// Set before OnConstruction, so a call made from inside it is turned away as well.
	bHasFinishedSpawning = true;
	if (RootComponent && !bIsDefaultTransform && !RootComponent->GetComponentTransform().Equals(Transform))
	{
		RootComponent->SetWorldTransform(Transform);
	}
	OnConstruction(RootComponent ? RootComponent->GetComponentTransform() : Transform);
	PostActorConstruction();
}

void AActor::PostActorConstruction()
{
	PreInitializeComponents();
	InitializeComponents();
	// Initializing a component may have destroyed the actor, and then the remaining steps are
	// skipped.
	if (!IsValid(this))
	{
		return;
	}
	PostInitializeComponents();
	checkf(bActorInitialized, TEXT("%s failed to route PostInitializeComponents: call Super::PostInitializeComponents()"), *GetFullName());
	// If the world hasn't begun play, the actor stays initialized but not in play until
	// DispatchBeginPlay is called for it.
	UWorld* World = GetWorld();
	if (IsValid(this) && World && World->HasBegunPlay())
	{
		DispatchBeginPlay();
	}
}

void AActor::PostActorCreated() {}

void AActor::OnConstruction(const FTransform& Transform) {}

void AActor::PreInitializeComponents() {}

// Sets the flag that PostActorConstruction checks and RouteEndPlay relies on, so overrides must
// call it.
void AActor::PostInitializeComponents()
{
	if (IsValid(this))
	{
		bActorInitialized = true;
	}
}

// Activation comes before InitializeComponent, and both are skipped for unregistered components.
void AActor::InitializeComponents()
{
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		if (!Component->IsRegistered())
		{
			continue;
		}
		if (Component->bAutoActivate && !Component->IsActive())
		{
			Component->Activate(true);
		}
		if (Component->bWantsInitializeComponent && !Component->HasBeenInitialized())
		{
			Component->InitializeComponent();
		}
	}
}

void AActor::UninitializeComponents()
{
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		if (Component->HasBeenInitialized())
		{
			Component->UninitializeComponent();
		}
	}
}

// The root goes first. The test in the loop is repeated for each component because registering one
// may already have registered its parents.
void AActor::RegisterAllComponents()
{
	if (RootComponent && !RootComponent->IsRegistered() && RootComponent->bAutoRegister)
	{
		RegisterComponentWithParents(RootComponent);
	}
	TArray<UActorComponent*> Components;
	GetComponents(Components);
	for (UActorComponent* Component : Components)
	{
		if (IsValid(Component) && !Component->IsRegistered() && Component->bAutoRegister)
		{
			RegisterComponentWithParents(Component);
		}
	}
}

// With Camera attached to Arm and Arm to Root, a call for Camera recurses up to Root and registers
// Root, Arm, then Camera. Parents owned by another actor are left alone.
void AActor::RegisterComponentWithParents(UActorComponent* Component)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// A parent registers before its children, so children attach to a placed parent.
	if (USceneComponent* SceneComponent = Cast<USceneComponent>(Component))
	{
		USceneComponent* Parent = SceneComponent->GetAttachParent();
		if (Parent && Parent->GetOwner() == this && !Parent->IsRegistered() && Parent->bAutoRegister)
		{
			RegisterComponentWithParents(Parent);
		}
	}
	// Tested again because registering the parent may have registered this component too.
	if (!Component->IsRegistered())
	{
		Component->RegisterComponentWithWorld(World);
	}
}
