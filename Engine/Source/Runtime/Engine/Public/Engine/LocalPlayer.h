#pragma once

#include "CoreMinimal.h"
#include "Engine/Player.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "LocalPlayer.generated.h"

class UGameInstance;
class UGameViewportClient;
class UWorld;

// A player on this machine, with the screen they look at and their local-player subsystems.
// The game has one, made by its game instance when the engine starts.
UCLASS(config = Engine, transient)
class ENGINE_API ULocalPlayer : public UPlayer
{
	GENERATED_BODY()

public:
	// The size of a headless game's screen; the player's view and cursor positions use it.
	static constexpr int32 DefaultViewportSizeX = 1280;
	static constexpr int32 DefaultViewportSizeY = 720;

	ULocalPlayer();

	// When the game instance adds the player: its subsystems are created and initialised.
	virtual void PlayerAdded(UGameViewportClient* InViewportClient, int32 InControllerID);

	// When the game instance removes the player: its subsystems are deinitialised.
	virtual void PlayerRemoved();

	// The player's screen in pixels: X to the right, Y down, (0, 0) at the top left.
	FIntPoint GetViewportSize() const;
	void SetViewportSize(FIntPoint InViewportSize);

	UGameInstance* GetGameInstance() const;
	virtual UWorld* GetWorld() const override;
	int32 GetControllerId() const;

	template <class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>();
	}

	// The engine's spelling for a player that may be null.
	template <class TSubsystemClass>
	static TSubsystemClass* GetSubsystem(const ULocalPlayer* LocalPlayer)
	{
		return LocalPlayer ? LocalPlayer->GetSubsystem<TSubsystemClass>() : nullptr;
	}

	ULocalPlayerSubsystem* GetSubsystemBase(TSubclassOf<ULocalPlayerSubsystem> SubsystemClass) const;

	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	friend class UGameInstance;

	FSubsystemCollection<ULocalPlayerSubsystem> SubsystemCollection;
	UGameInstance* OwningGameInstance = nullptr;
	FIntPoint ViewportSize;
	int32 ControllerId = 0;
};
