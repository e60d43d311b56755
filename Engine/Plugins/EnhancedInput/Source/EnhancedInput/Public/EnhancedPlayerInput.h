#pragma once

#include "CoreMinimal.h"
#include "EnhancedInputSubsystemInterface.h"
#include "GameFramework/PlayerInput.h"
#include "InputActionInstance.h"
#include "InputCoreTypes.h"
#include "UObject/ObjectPtr.h"
#include "EnhancedPlayerInput.generated.h"

class UInputAction;
class UInputComponent;
class UInputMappingContext;
class UInputTrigger;

// A player's input through Enhanced Input: the mapping contexts the player has turned on, and the
// frame-by-frame evaluation of their mappings into action events. Each tick the player controller
// calls ProcessInputStack: the keys down make each mapping's value, its triggers give a state,
// the action's own triggers refine it, the change from last frame gives the action's events, and
// the bindings of the stack's Enhanced Input components run for them. Game thread only.
UCLASS(config = Input, transient)
class ENHANCEDINPUT_API UEnhancedPlayerInput : public UPlayerInput
{
	GENERATED_BODY()

public:
	void AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority, const FModifyContextOptions& Options);
	void RemoveMappingContext(const UInputMappingContext* MappingContext, const FModifyContextOptions& Options);
	void ClearAllMappings();
	bool HasMappingContext(const UInputMappingContext* MappingContext) const;

	// The action as the last frame left it; null for an action no mapping has reached.
	const FInputActionInstance* FindActionInstanceData(const UInputAction* ForAction) const;

	// While the game is paused no binding runs.
	virtual void ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime,
	                               const bool bGamePaused) override;

private:
	struct FAppliedContext
	{
		const UInputMappingContext* Context = nullptr;
		int32 Priority = 0;
	};

	// A mapping of an applied context, with this player's own copies of its triggers.
	struct FActiveMapping
	{
		const UInputAction* Action = nullptr;
		FKey Key;
		TArray<UInputTrigger*> Triggers;
		bool bIgnoredUntilRelease = false;
	};

	struct FActionState
	{
		const UInputAction* Action = nullptr;
		TArray<UInputTrigger*> Triggers;
		ETriggerState LastState = ETriggerState::None;
		// This frame's, gathered over the action's mappings.
		ETriggerState MappingState = ETriggerState::None;
		FInputActionValue Value;
		// The events of the last frame, as ETriggerEvent bits.
		uint8 Events = 0;
		FInputActionInstance Instance;
	};

	void RebuildMappings(const FModifyContextOptions& Options);
	TArray<UInputTrigger*> CopyTriggers(const TArray<TObjectPtr<UInputTrigger>>& Triggers);
	FActionState& FindOrAddAction(const UInputAction* Action);
	ETriggerState EvaluateTriggers(const TArray<UInputTrigger*>& Triggers, const FInputActionValue& Value, float DeltaTime) const;
	void EvaluateMappings(float DeltaTime);
	void EvaluateActions(float DeltaTime);
	void RunBindings(const TArray<UInputComponent*>& InputComponentStack) const;

	TArray<FAppliedContext> AppliedContexts;
	TArray<FActiveMapping> Mappings;
	TArray<FActionState> Actions;

	// Keeps the applied contexts, their actions and the trigger copies alive.
	UPROPERTY(Transient)
	TArray<TObjectPtr<UObject>> ReferencedObjects;
};
