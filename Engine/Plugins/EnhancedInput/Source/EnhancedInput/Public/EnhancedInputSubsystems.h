#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputSubsystemInterface.h"
#include "Subsystems/LocalPlayerSubsystem.h"
#include "EnhancedInputSubsystems.generated.h"

class UEnhancedPlayerInput;
class UInputMappingContext;

// A local player's Enhanced Input: the mapping contexts of the player input of the player's controller.
UCLASS()
class ENHANCEDINPUT_API UEnhancedInputLocalPlayerSubsystem : public ULocalPlayerSubsystem
{
	GENERATED_BODY()

public:
	// The player input of the player's controller when it is an Enhanced Input one; null before
	// the player has a controller.
	virtual UEnhancedPlayerInput* GetPlayerInput() const;

	// Turns the context's mappings on; a context added again only takes the new priority. A null
	// context changes nothing and warns, as does a player without an Enhanced Input player input.
	virtual void AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority,
	                               const FModifyContextOptions& Options = FModifyContextOptions());

	virtual void RemoveMappingContext(const UInputMappingContext* MappingContext,
	                                  const FModifyContextOptions& Options = FModifyContextOptions());

	virtual void ClearAllMappings();

	bool HasMappingContext(const UInputMappingContext* MappingContext) const;
};
