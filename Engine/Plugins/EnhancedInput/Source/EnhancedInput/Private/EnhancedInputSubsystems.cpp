/*
 * Passes mapping-context requests from a local player to the Enhanced Input object on that
 * player's controller, which holds the applied contexts. The object is looked up on each call, so
 * a change of controller takes effect at the next one. Without such an object, adding logs a
 * warning, removing and clearing do nothing, and the query answers false.
 */
#include "EnhancedInputSubsystems.h"

#include "Engine/LocalPlayer.h"
#include "EnhancedInputModule.h"
#include "EnhancedPlayerInput.h"
#include "GameFramework/PlayerController.h"
#include "InputMappingContext.h"

UEnhancedPlayerInput* UEnhancedInputLocalPlayerSubsystem::GetPlayerInput() const
{
	const ULocalPlayer* LocalPlayer = GetLocalPlayer();
	const APlayerController* Controller = LocalPlayer ? LocalPlayer->PlayerController.Get() : nullptr;
	// The cast also gives null when the controller's input object is of another class, so callers
	// treat a wrong class like a missing player.
	return Controller ? Cast<UEnhancedPlayerInput>(Controller->PlayerInput.Get()) : nullptr;
}

void UEnhancedInputLocalPlayerSubsystem::AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority,
                                                           const FModifyContextOptions& Options)
{
	if (!MappingContext)
	{
		UE_LOG(LogEnhancedInput, Warning, TEXT("Called AddMappingContext with a null Mapping Context! No changes have been applied."));
		return;
	}
	UEnhancedPlayerInput* PlayerInput = GetPlayerInput();
	if (!PlayerInput)
	{
		UE_LOG(LogEnhancedInput, Warning,
		       TEXT("AddMappingContext: %s was not added, the player has no Enhanced Input player input; name "
		            "/Script/EnhancedInput.EnhancedPlayerInput as DefaultPlayerInputClass in Config/DefaultInput.ini"),
		       *MappingContext->GetName());
		return;
	}
	// The context is recorded in this input object alone; a replacement object starts without it.
	PlayerInput->AddMappingContext(MappingContext, Priority, Options);
}

void UEnhancedInputLocalPlayerSubsystem::RemoveMappingContext(const UInputMappingContext* MappingContext,
                                                              const FModifyContextOptions& Options)
{
	UEnhancedPlayerInput* PlayerInput = GetPlayerInput();
	if (PlayerInput && MappingContext)
	{
		PlayerInput->RemoveMappingContext(MappingContext, Options);
	}
}

void UEnhancedInputLocalPlayerSubsystem::ClearAllMappings()
{
	if (UEnhancedPlayerInput* PlayerInput = GetPlayerInput())
	{
		PlayerInput->ClearAllMappings();
	}
}

bool UEnhancedInputLocalPlayerSubsystem::HasMappingContext(const UInputMappingContext* MappingContext) const
{
	const UEnhancedPlayerInput* PlayerInput = GetPlayerInput();
	return PlayerInput && PlayerInput->HasMappingContext(MappingContext);
}
