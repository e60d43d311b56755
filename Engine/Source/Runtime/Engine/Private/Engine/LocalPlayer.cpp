/*
 * Holds what belongs to one player on this machine: controller id, viewport size and a collection
 * of subsystems. The subsystems live from PlayerAdded to PlayerRemoved, and the world is reached
 * through the owning game instance.
 */
#include "Engine/LocalPlayer.h"

#include "Engine/GameInstance.h"
#include "Engine/World.h"
#include "UObject/ReferenceCollector.h"

ULocalPlayer::ULocalPlayer() : ViewportSize(DefaultViewportSizeX, DefaultViewportSizeY) {}

void ULocalPlayer::PlayerAdded(UGameViewportClient* InViewportClient, int32 InControllerID)
{
	ControllerId = InControllerID;
	// The id is stored first, so a subsystem that asks for it while it initializes gets the new
	// one.
	SubsystemCollection.Initialize(this);
}

void ULocalPlayer::PlayerRemoved()
{
	SubsystemCollection.Deinitialize();
}

FIntPoint ULocalPlayer::GetViewportSize() const
{
	return ViewportSize;
}

void ULocalPlayer::SetViewportSize(FIntPoint InViewportSize)
{
	ViewportSize = InViewportSize;
}

UGameInstance* ULocalPlayer::GetGameInstance() const
{
	return OwningGameInstance;
}

UWorld* ULocalPlayer::GetWorld() const
{
	// Null until a game instance owns the player.
	return OwningGameInstance ? OwningGameInstance->GetWorld() : nullptr;
}

int32 ULocalPlayer::GetControllerId() const
{
	return ControllerId;
}

ULocalPlayerSubsystem* ULocalPlayer::GetSubsystemBase(TSubclassOf<ULocalPlayerSubsystem> SubsystemClass) const
{
	return SubsystemCollection.GetSubsystem(SubsystemClass);
}

void ULocalPlayer::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	ULocalPlayer* This = CastChecked<ULocalPlayer>(InThis);
	// Reports the subsystems to the garbage collector, which has to see them through this
	// collection.
	This->SubsystemCollection.AddReferencedObjects(This, Collector);
	Super::AddReferencedObjects(InThis, Collector);
}
