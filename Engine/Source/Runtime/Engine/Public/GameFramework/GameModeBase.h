#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Templates/SubclassOf.h"
#include "GameModeBase.generated.h"

class AController;
class APawn;
class APlayerController;
class UPlayer;

// The rules of a game, spawned by the world when play starts: it logs each player in (a controller
// of PlayerControllerClass) and gives them a pawn of DefaultPawnClass, which the controller
// possesses. A placed pawn that auto-possesses the first player is used in place of a spawned one.
UCLASS(config = Game, NotPlaceable, BlueprintType, Blueprintable, Transient)
class ENGINE_API AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase();
	explicit AGameModeBase(const FObjectInitializer& ObjectInitializer);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APlayerController> PlayerControllerClass;

	// Null gives players no pawn.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Classes)
	TSubclassOf<APawn> DefaultPawnClass;

	// A new player: spawns the controller and hands it the player. Null when it cannot be spawned.
	virtual APlayerController* Login(UPlayer* NewPlayer, FString& ErrorMessage);

	// After Login: the player starts.
	virtual void PostLogin(APlayerController* NewPlayer);

	// Gives the controller a pawn (a placed auto-possessing one, else a new one at a player start)
	// and possesses it.
	UFUNCTION(BlueprintCallable, Category = Game)
	virtual void RestartPlayer(AController* NewPlayer);

	// The first player start of the level, or null (the pawn then appears at the origin).
	UFUNCTION(BlueprintCallable, Category = Game)
	virtual AActor* FindPlayerStart(AController* Player);

	UFUNCTION(BlueprintCallable, Category = Game)
	virtual UClass* GetDefaultPawnClassForController(AController* InController);

	// Spawns the controller's pawn at the start spot's location and yaw.
	virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);

protected:
	virtual APlayerController* SpawnPlayerController();

	// A placed pawn that waits for the first player, or null.
	APawn* FindAutoPossessPawn() const;

private:
	void InitializeDefaults();
};
