#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "Components/SceneComponent.h"
#include "Engine/ActorTickFunction.h"
#include "Engine/EngineTypes.h"
#include "Actor.generated.h"

class UActorComponent;
class USceneComponent;
class UGameInstance;
class ULevel;
class UWorld;
struct FHitResult;

// Something placed or spawned in a world: a transform through its root component, a set of
// components it owns, and the play lifecycle the world drives (spawn, begin play, tick, end play,
// destroy).
UCLASS(BlueprintType, Blueprintable, config = Engine,
       meta = (ShortTooltip = "An Actor is an object that can be placed or spawned in the world."))
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	explicit AActor(const FObjectInitializer& ObjectInitializer);

	// Tick settings; the constructor of a subclass sets bCanEverTick to make the actor tick.
	FActorTickFunction PrimaryActorTick;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Actor)
	TArray<FName> Tags;

	UFUNCTION(BlueprintCallable, Category = Actor)
	bool ActorHasTag(FName Tag) const;

	// Root component and transform. Without a root component the actor sits at the origin and
	// the setters do nothing.
	USceneComponent* GetRootComponent() const;
	bool SetRootComponent(USceneComponent* NewRootComponent);
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FQuat GetActorQuat() const;
	FVector GetActorScale3D() const;
	FTransform GetActorTransform() const;
	const FTransform& GetTransform() const;
	FVector GetActorForwardVector() const;
	FVector GetActorRightVector() const;
	FVector GetActorUpVector() const;
	bool SetActorLocation(const FVector& NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(FRotator NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorRotation(const FQuat& NewRotation, ETeleportType Teleport = ETeleportType::None);
	bool SetActorLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
	                                 FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	bool SetActorTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                       ETeleportType Teleport = ETeleportType::None);
	void SetActorScale3D(FVector NewScale3D);
	void SetActorRelativeLocation(FVector NewRelativeLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                              ETeleportType Teleport = ETeleportType::None);
	void SetActorRelativeRotation(FRotator NewRelativeRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                              ETeleportType Teleport = ETeleportType::None);

	UFUNCTION(BlueprintCallable, Category = Transformation, meta = (DisplayName = "GetActorLocation"))
	FVector K2_GetActorLocation() const;

	UFUNCTION(BlueprintCallable, Category = Transformation, meta = (DisplayName = "GetActorRotation"))
	FRotator K2_GetActorRotation() const;

	// Ticking.
	UFUNCTION(BlueprintCallable, Category = "Actor|Tick")
	void SetActorTickEnabled(bool bEnabled);

	UFUNCTION(BlueprintCallable, Category = "Actor|Tick")
	bool IsActorTickEnabled() const;

	void SetActorTickInterval(float TickInterval);
	float GetActorTickInterval() const;

	// Every frame while the actor ticks; the base fires the Tick event.
	virtual void Tick(float DeltaSeconds);

	// Called by the actor's tick function; runs Tick unless the actor is being destroyed.
	virtual void TickActor(float DeltaTime, ELevelTick TickType, FActorTickFunction& ThisTickFunction);

	// Registers (or unregisters) the actor's tick function with its level.
	virtual void RegisterActorTickFunctions(bool bRegister);
	void RegisterAllActorTickFunctions(bool bRegister, bool bDoComponents);

	// Play lifecycle, driven by the world.
	void DispatchBeginPlay(bool bFromLevelStreaming = false);
	bool HasActorBegunPlay() const;
	bool IsActorBeginningPlay() const;
	bool IsActorInitialized() const;
	void RouteEndPlay(const EEndPlayReason::Type EndPlayReason);

	// Spawning, in the order the world calls them.
	void PostSpawnInitialize(const FTransform& SpawnTransform, AActor* InOwner, bool bDeferConstruction);
	void FinishSpawning(const FTransform& Transform, bool bIsDefaultTransform = false);
	virtual void PostActorCreated();
	virtual void OnConstruction(const FTransform& Transform);
	virtual void PreInitializeComponents();
	virtual void PostInitializeComponents();
	void InitializeComponents();
	void UninitializeComponents();

	// Destruction: ends play (reason Destroyed), unregisters and destroys the components, removes
	// the actor from its world and marks it as garbage. False when there is nothing to destroy.
	bool Destroy(bool bNetForce = false, bool bShouldModifyLevel = true);

	UFUNCTION(BlueprintCallable, Category = Actor, meta = (DisplayName = "DestroyActor"))
	virtual void K2_DestroyActor();

	// Called while the actor is destroyed: ends play, fires the Destroyed event.
	virtual void Destroyed();

	bool IsActorBeingDestroyed() const;
	bool IsPendingKillPending() const;

	// Components. Every component whose outer chain leads to this actor is owned by it; the
	// owned list is a reflected property, so the collector keeps them alive with the actor.
	void AddOwnedComponent(UActorComponent* Component);
	void RemoveOwnedComponent(UActorComponent* Component);
	void AddInstanceComponent(UActorComponent* Component);
	void RemoveInstanceComponent(UActorComponent* Component);
	void ClearInstanceComponents(bool bDestroyComponents);
	TArray<UActorComponent*> GetInstanceComponents() const;

	template <class ComponentType>
	void GetComponents(TArray<ComponentType*>& OutComponents, bool bIncludeFromChildActors = false) const;

	void GetComponents(TSubclassOf<UActorComponent> ComponentClass, TArray<UActorComponent*>& OutComponents,
	                   bool bIncludeFromChildActors = false) const;

	template <class ComponentType>
	ComponentType* FindComponentByClass() const;

	UActorComponent* FindComponentByClass(const TSubclassOf<UActorComponent> ComponentClass) const;

	template <class ComponentType>
	ComponentType* GetComponentByClass() const;

	// The first owned component of the class, or null.
	UFUNCTION(BlueprintCallable, Category = "Actor")
	UActorComponent* GetComponentByClass(TSubclassOf<UActorComponent> ComponentClass) const;

	// Registers every owned component that is not yet registered: the root first, each parent
	// before its children, each component's creation notification before its registration.
	void RegisterAllComponents();
	void UnregisterAllComponents(bool bForReregister = false);
	void MarkComponentsAsGarbage();

	// World and ownership.
	virtual UWorld* GetWorld() const override;
	ULevel* GetLevel() const;
	UGameInstance* GetGameInstance() const;

	template <class T>
	T* GetGameInstance() const;

	AActor* GetOwner() const;
	virtual void SetOwner(AActor* NewOwner);

	FString GetActorNameOrLabel() const;

	UFUNCTION(BlueprintCallable, Category = Rendering)
	virtual void SetActorHiddenInGame(bool bNewHidden);

	bool IsHidden() const;

	// Events a Blueprint subclass implements; the base versions of BeginPlay, Tick, EndPlay and
	// Destroyed fire them.
	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Destroyed"))
	void ReceiveDestroyed();

	virtual void PostInitProperties() override;
	virtual void BeginDestroy() override;

	// Called by the world after the actor has ended play at teardown.
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);

protected:
	// Play begins: begins play on every registered component, then fires the BeginPlay event.
	virtual void BeginPlay();

	UPROPERTY(BlueprintReadOnly, Category = Actor, meta = (AllowPrivateAccess = "true"))
	TObjectPtr<USceneComponent> RootComponent;

private:
	friend class UWorld;
	friend class ULevel;

	enum class EActorBeginPlayState : uint8
	{
		HasNotBegunPlay,
		BeginningPlay,
		HasBegunPlay,
	};

	void InitializeDefaults();
	void PostActorConstruction();
	void DispatchOnComponentsCreated();
	void FixupNativeRootComponent();
	void RegisterComponentWithParents(UActorComponent* Component);
	void BeginPlayComponents();
	void EndPlayComponents(EEndPlayReason::Type EndPlayReason);

	UPROPERTY()
	TObjectPtr<AActor> Owner;

	UPROPERTY(Transient, DuplicateTransient)
	TArray<TObjectPtr<UActorComponent>> OwnedComponents;

	UPROPERTY()
	TArray<TObjectPtr<UActorComponent>> InstanceComponents;

	UPROPERTY(EditAnywhere, Category = Rendering)
	bool bHidden;

	EActorBeginPlayState ActorHasBegunPlay;
	bool bActorInitialized;
	bool bActorIsBeingDestroyed;
	bool bActorWantsDestroyDuringBeginPlay;
	bool bHasFinishedSpawning;

	// Where the actor was last seen in its level's Actors, so that removing it needs no search.
	int32 LevelActorIndex = INDEX_NONE;
};

template <class ComponentType>
void AActor::GetComponents(TArray<ComponentType*>& OutComponents, bool bIncludeFromChildActors) const
{
	OutComponents.Reset();
	for (UActorComponent* Component : OwnedComponents)
	{
		if (ComponentType* Typed = Cast<ComponentType>(Component))
		{
			OutComponents.Add(Typed);
		}
	}
}

template <class ComponentType>
ComponentType* AActor::FindComponentByClass() const
{
	return Cast<ComponentType>(FindComponentByClass(ComponentType::StaticClass()));
}

template <class ComponentType>
ComponentType* AActor::GetComponentByClass() const
{
	return FindComponentByClass<ComponentType>();
}

template <class T>
T* AActor::GetGameInstance() const
{
	return Cast<T>(GetGameInstance());
}
