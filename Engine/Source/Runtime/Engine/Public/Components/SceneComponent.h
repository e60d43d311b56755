#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/AttachmentTransformRules.h"
#include "Engine/DetachmentTransformRules.h"
#include "Engine/EngineTypes.h"
#include "SceneComponent.generated.h"

struct FHitResult;

// A component with a transform relative to the component it is attached to (or to the world when
// it is attached to nothing) and visibility. Its world transform is kept up to date: every change
// of a relative transform, an attachment or a parent's transform updates it and its descendants.
UCLASS(ClassGroup = (Utility), BlueprintType, meta = (BlueprintSpawnableComponent))
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent();
	explicit USceneComponent(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	bool bHiddenInGame;

	EComponentMobility::Type Mobility;

	// World-space bounds, recomputed with every change of the world transform.
	FBoxSphereBounds Bounds;

	// The bounds under LocalToWorld; a scene component without geometry is a point at its location.
	virtual FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const;
	void UpdateBounds();

	// Relative transform.
	FVector GetRelativeLocation() const;
	FRotator GetRelativeRotation() const;
	FVector GetRelativeScale3D() const;
	FTransform GetRelativeTransform() const;
	void SetRelativeLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void SetRelativeRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
	                                    FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
	                                    FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetRelativeScale3D(FVector NewScale3D);
	void SetRelativeTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                          ETeleportType Teleport = ETeleportType::None);
	void AddRelativeLocation(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                         ETeleportType Teleport = ETeleportType::None);
	void AddWorldOffset(FVector DeltaLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                    ETeleportType Teleport = ETeleportType::None);

	// World transform. The setters compute the relative transform that yields it under the parent.
	const FTransform& GetComponentTransform() const;
	const FTransform& GetComponentToWorld() const;
	FVector GetComponentLocation() const;
	FRotator GetComponentRotation() const;
	FQuat GetComponentQuat() const;
	FVector GetComponentScale() const;
	FVector GetForwardVector() const;
	FVector GetRightVector() const;
	FVector GetUpVector() const;
	void SetWorldLocation(FVector NewLocation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(FRotator NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void SetWorldRotation(const FQuat& NewRotation, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                      ETeleportType Teleport = ETeleportType::None);
	void SetWorldScale3D(FVector NewScale);
	void SetWorldTransform(const FTransform& NewTransform, bool bSweep = false, FHitResult* OutSweepHitResult = nullptr,
	                       ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, FRotator NewRotation, bool bSweep = false,
	                                 FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);
	void SetWorldLocationAndRotation(FVector NewLocation, const FQuat& NewRotation, bool bSweep = false,
	                                 FHitResult* OutSweepHitResult = nullptr, ETeleportType Teleport = ETeleportType::None);

	// There are no sockets: every socket is the component's own transform.
	FTransform GetSocketTransform(FName InSocketName) const;

	UFUNCTION(BlueprintCallable, Category = "Transformation", meta = (DisplayName = "GetWorldLocation"))
	FVector K2_GetComponentLocation() const;

	// Recomputes the world transform from the parent's and the relative one, then the children's.
	void UpdateComponentToWorld(EUpdateTransformFlags UpdateTransformFlags = EUpdateTransformFlags::None,
	                            ETeleportType Teleport = ETeleportType::None);

	// Attachment. AttachToComponent refuses a null parent, the component itself and a parent
	// attached below it.
	bool AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName = NAME_None);

	// Names the parent from a constructor; the attachment is made when the component registers.
	void SetupAttachment(USceneComponent* InParent, FName InSocketName = NAME_None);

	void DetachFromComponent(const FDetachmentTransformRules& DetachmentRules);
	USceneComponent* GetAttachParent() const;
	FName GetAttachSocketName() const;
	const TArray<TObjectPtr<USceneComponent>>& GetAttachChildren() const;
	void GetChildrenComponents(bool bIncludeAllDescendants, TArray<USceneComponent*>& Children) const;
	int32 GetNumChildrenComponents() const;
	USceneComponent* GetChildComponent(int32 ChildIndex) const;
	bool IsAttachedTo(const USceneComponent* TestComp) const;

	// Visibility: visible in game when the visible flag is set and the hidden-in-game flag is not.
	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetVisibility(bool bNewVisibility, bool bPropagateToChildren = false);

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void ToggleVisibility(bool bPropagateToChildren = false);

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	void SetHiddenInGame(bool NewHidden, bool bPropagateToChildren = false);

	UFUNCTION(BlueprintCallable, Category = "Rendering")
	virtual bool IsVisible() const;

	bool GetVisibleFlag() const;

	// Rebuilds what the renderer holds of the component, when it is registered.
	void MarkRenderStateDirty();

	void SetMobility(EComponentMobility::Type NewMobility);
	EComponentMobility::Type GetMobility() const;
	bool IsMovable() const;

	virtual void DestroyComponent(bool bPromoteChildren = false) override;
	virtual void OnComponentDestroyed(bool bDestroyingHierarchy) override;

protected:
	virtual void OnRegister() override;
	virtual void OnUnregister() override;

	// What the renderer holds of the component: made at registration and at every visibility
	// change, freed at unregistration; the transform is sent after every move while registered.
	virtual void CreateRenderState();
	virtual void DestroyRenderState();
	virtual void SendRenderTransform();

	// After every change of the world transform.
	virtual void OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport);

	// After the visible flag changed.
	virtual void OnVisibilityChanged();

	// After the hidden-in-game flag changed.
	virtual void OnHiddenInGameChanged();

private:
	void InitializeDefaults();
	FTransform GetParentToWorld() const;
	void PropagateTransformToChildren(ETeleportType Teleport);
	void SetVisibilityFlag(bool bNewVisibility);
	void SetHiddenInGameFlag(bool bNewHidden);
	void ApplyAttachmentRules(const FAttachmentTransformRules& AttachmentRules, const FTransform& RelativeToParent);
	void DetachChildren();
	void AppendDescendants(TArray<USceneComponent*>& Children) const;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FVector RelativeLocation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FRotator RelativeRotation;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Transform, meta = (AllowPrivateAccess = "true"))
	FVector RelativeScale3D;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering, meta = (AllowPrivateAccess = "true"))
	bool bVisible;

	UPROPERTY()
	TObjectPtr<USceneComponent> AttachParent;

	UPROPERTY()
	FName AttachSocketName;

	UPROPERTY(Transient)
	TArray<TObjectPtr<USceneComponent>> AttachChildren;

	FTransform ComponentToWorld;
};
