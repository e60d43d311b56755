#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/ActorComponentTickFunction.h"
#include "Engine/EngineTypes.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

// A piece of behaviour owned by an actor. Its lifecycle, in order: the creation notification
// (once per instance), registration with the owner's world, initialisation, begin play, ticks,
// end play, unregistration, destruction.
UCLASS(DefaultToInstanced, BlueprintType, config = Engine,
       meta = (ShortTooltip = "An ActorComponent is a reusable component that can be added to any actor."))
class ENGINE_API UActorComponent : public UObject
{
	GENERATED_BODY()

private:
	// Ahead of the tick function, which every tick reads with bRegistered: they share cache lines.
	bool bRegistered;
	bool bHasBeenCreated;
	bool bHasBeenInitialized;
	bool bHasBegunPlay;
	bool bIsActive;
	bool bIsBeingDestroyed;
	bool bReplicates;

public:
	UActorComponent();
	explicit UActorComponent(const FObjectInitializer& ObjectInitializer);

	// Tick settings: components do not tick unless a constructor sets bCanEverTick.
	FActorComponentTickFunction PrimaryComponentTick;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Tags)
	TArray<FName> ComponentTags;

	// Activated on registration when set.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Activation)
	bool bAutoActivate;

	// Whether InitializeComponent runs before the owner's PostInitializeComponents.
	bool bWantsInitializeComponent;

	// Registered by the owner's RegisterAllComponents when set.
	bool bAutoRegister;

	UFUNCTION(BlueprintCallable, Category = "Components")
	bool ComponentHasTag(FName Tag) const;

	// The owning actor: the first actor in the outer chain.
	AActor* GetOwner() const;

	template <class T>
	T* GetOwner() const;

	virtual UWorld* GetWorld() const override;

	// Registration with the owner's world. The first registration of an instance sends the
	// creation notification if it has not been sent; a component registered on an actor that
	// has begun play begins play at once.
	void RegisterComponent();
	void RegisterComponentWithWorld(UWorld* InWorld);
	void UnregisterComponent();
	bool IsRegistered() const;
	bool HasBeenCreated() const;
	bool HasBeenInitialized() const;

	// Ends play, unregisters, leaves the owner and marks the component as garbage.
	virtual void DestroyComponent(bool bPromoteChildren = false);

	UFUNCTION(BlueprintCallable, Category = "Components", meta = (DisplayName = "DestroyComponent"))
	void K2_DestroyComponent(UObject* Object);

	bool IsBeingDestroyed() const;

	// Activation.
	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void Activate(bool bReset = false);

	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void Deactivate();

	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	virtual void SetActive(bool bNewActive, bool bReset = false);

	UFUNCTION(BlueprintCallable, Category = "Components|Activation")
	bool IsActive() const;

	void SetAutoActivate(bool bNewAutoActivate);

	// Ticking.
	UFUNCTION(BlueprintCallable, Category = "Components|Tick")
	virtual void SetComponentTickEnabled(bool bEnabled);

	UFUNCTION(BlueprintCallable, Category = "Components|Tick")
	virtual bool IsComponentTickEnabled() const;

	void SetComponentTickInterval(float TickInterval);
	float GetComponentTickInterval() const;

	// Every frame while the component ticks; the base fires the Tick event.
	virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

	virtual void RegisterComponentTickFunctions(bool bRegister);
	void RegisterAllComponentTickFunctions(bool bRegister);

	// Play lifecycle. BeginPlay runs once per instance and fires the BeginPlay event; EndPlay
	// fires the EndPlay event.
	virtual void BeginPlay();
	virtual void EndPlay(const EEndPlayReason::Type EndPlayReason);
	bool HasBegunPlay() const;

	virtual void InitializeComponent();
	virtual void UninitializeComponent();

	// The creation notification: once per component instance, before registration and begin play.
	virtual void OnComponentCreated();
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy);

	// Replication settings, kept for callers: nothing replicates here.
	void SetIsReplicatedByDefault(bool bNewReplicates);
	void SetIsReplicated(bool bShouldReplicate);
	bool GetIsReplicated() const;

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Begin Play"))
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);

	virtual void PostInitProperties() override;
	virtual void BeginDestroy() override;

protected:
	virtual void OnRegister();
	virtual void OnUnregister();

private:
	void InitializeDefaults();
	void ExecuteRegisterEvents();
	void ExecuteUnregisterEvents();
	void FinishRegistrationWithOwner(AActor* MyOwner);

	// The world of the registration; the owner's world before it.
	UWorld* WorldPrivate;
	AActor* OwnerPrivate;
};

template <class T>
T* UActorComponent::GetOwner() const
{
	return Cast<T>(GetOwner());
}
