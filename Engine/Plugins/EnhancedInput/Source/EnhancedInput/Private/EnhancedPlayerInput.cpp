/*
 * Turns key states into action events and calls the handlers bound to them. Applied contexts are
 * flattened by priority into one list of mappings, rebuilt whenever a context is added or removed.
 * Each frame runs three steps in a fixed order: mappings give their action a state and value,
 * actions combine these with their own triggers and compare with the previous frame to get events,
 * and bindings listening for those events run. Action states outlive the mappings that created
 * them, which lets an action still report its end after its context is gone.
 */
#include "EnhancedPlayerInput.h"

#include "EnhancedInputComponent.h"
#include "EnhancedInputModule.h"
#include "InputAction.h"
#include "InputMappingContext.h"
#include "InputTriggers.h"
#include "UObject/WeakObjectPtrTemplates.h"

namespace
{
	// Derives events from the change between two frames. A plain key press gives Started and
	// Triggered together, then Triggered while held, then Completed on release. A hold let go too
	// early goes from None to Ongoing to None, giving Started and then Canceled.
	uint8 EventsOf(ETriggerState Last, ETriggerState Now)
	{
		const auto Bit = [](ETriggerEvent Event) { return uint8(Event); };
		switch (Now)
		{
			case ETriggerState::None:
				return Last == ETriggerState::Ongoing     ? Bit(ETriggerEvent::Canceled)
				       : Last == ETriggerState::Triggered ? Bit(ETriggerEvent::Completed)
				                                          : 0;
			case ETriggerState::Ongoing:
				return Last == ETriggerState::None ? Bit(ETriggerEvent::Started) : Bit(ETriggerEvent::Ongoing);
			case ETriggerState::Triggered:
				return Last == ETriggerState::None ? Bit(ETriggerEvent::Started) | Bit(ETriggerEvent::Triggered)
				                                   : Bit(ETriggerEvent::Triggered);
		}
		return 0;
	}

	// The one event an instance reports: Triggered wins over Started on the frame of both.
	ETriggerEvent MainEvent(uint8 Events)
	{
		for (ETriggerEvent Event :
		     {ETriggerEvent::Triggered, ETriggerEvent::Started, ETriggerEvent::Ongoing, ETriggerEvent::Canceled, ETriggerEvent::Completed})
		{
			if (Events & uint8(Event))
			{
				return Event;
			}
		}
		return ETriggerEvent::None;
	}
}

void UEnhancedPlayerInput::AddMappingContext(const UInputMappingContext* MappingContext, int32 Priority,
                                             const FModifyContextOptions& Options)
{
	FAppliedContext* Existing =
	    AppliedContexts.FindByPredicate([MappingContext](const FAppliedContext& Applied) { return Applied.Context == MappingContext; });
	if (Existing)
	{
		// Adding a context again only changes its priority; it keeps its place in the list, which
		// decides ties.
		Existing->Priority = Priority;
	}
	else
	{
		AppliedContexts.Add({MappingContext, Priority});
	}
	RebuildMappings(Options);
}

void UEnhancedPlayerInput::RemoveMappingContext(const UInputMappingContext* MappingContext, const FModifyContextOptions& Options)
{
	AppliedContexts.RemoveAll([MappingContext](const FAppliedContext& Applied) { return Applied.Context == MappingContext; });
	RebuildMappings(Options);
}

void UEnhancedPlayerInput::ClearAllMappings()
{
	AppliedContexts.Reset();
	RebuildMappings(FModifyContextOptions());
}

bool UEnhancedPlayerInput::HasMappingContext(const UInputMappingContext* MappingContext) const
{
	return AppliedContexts.ContainsByPredicate([MappingContext](const FAppliedContext& Applied)
	                                           { return Applied.Context == MappingContext; });
}

const FInputActionInstance* UEnhancedPlayerInput::FindActionInstanceData(const UInputAction* ForAction) const
{
	const FActionState* State = Actions.FindByPredicate([ForAction](const FActionState& Action) { return Action.Action == ForAction; });
	return State ? &State->Instance : nullptr;
}

void UEnhancedPlayerInput::RebuildMappings(const FModifyContextOptions& Options)
{
	TArray<FAppliedContext> ByPriority = AppliedContexts;
	// Higher priority first; contexts of equal priority keep the order they were added in.
	ByPriority.StableSort([](const FAppliedContext& A, const FAppliedContext& B) { return A.Priority > B.Priority; });
	// The old list is kept aside to tell newly mapped keys from those mapped before. Triggers are
	// still copied afresh, so their progress restarts with each rebuild.
	const TArray<FActiveMapping> OldMappings = MoveTemp(Mappings);
	Mappings.Reset();
	// The list is refilled with the contexts, actions and trigger copies now in use, so those of
	// dropped mappings fall out of it.
	ReferencedObjects.Reset();
	for (const FAppliedContext& Applied : ByPriority)
	{
		ReferencedObjects.Add(const_cast<UInputMappingContext*>(Applied.Context));
		for (const FEnhancedActionKeyMapping& Mapping : Applied.Context->GetMappings())
		{
			if (!Mapping.Action)
			{
				continue;
			}
			if (!Mapping.Key.IsValid())
			{
				UE_LOG(LogEnhancedInput, Warning, TEXT("Mapping context %s maps %s to '%s', which is not a key; the mapping is skipped"),
				       *Applied.Context->GetPathName(), *Mapping.Action->GetName(), *Mapping.Key.ToString());
				continue;
			}
			const bool bWasMapped = OldMappings.ContainsByPredicate([&Mapping](const FActiveMapping& Old)
			                                                        { return Old.Action == Mapping.Action && Old.Key == Mapping.Key; });
			FActiveMapping& Active = Mappings.AddDefaulted_GetRef();
			Active.Action = Mapping.Action;
			Active.Key = Mapping.Key;
			Active.Triggers = CopyTriggers(Mapping.Triggers);
			// A key already held through an old mapping keeps working; a key newly mapped waits for its release.
			Active.bIgnoredUntilRelease = Options.bIgnoreAllPressedKeysUntilRelease && !bWasMapped && IsPressed(Mapping.Key);
		}
	}
	// Action states survive a rebuild, so their actions and trigger copies must be listed again.
	// An action left without mappings falls to None in the next evaluation and then reports
	// Completed or Canceled.
	for (FActionState& Action : Actions)
	{
		ReferencedObjects.Add(const_cast<UInputAction*>(Action.Action));
		for (UInputTrigger* Trigger : Action.Triggers)
		{
			ReferencedObjects.Add(Trigger);
		}
	}
}

TArray<UInputTrigger*> UEnhancedPlayerInput::CopyTriggers(const TArray<TObjectPtr<UInputTrigger>>& Triggers)
{
	TArray<UInputTrigger*> Copies;
	for (UInputTrigger* Trigger : Triggers)
	{
		if (Trigger)
		{
			// The trigger from the asset serves as template. Each mapping or action gets its own
			// copy, because triggers carry state such as LastValue that must not be shared.
			UInputTrigger* Copy = NewObject<UInputTrigger>(this, Trigger->GetClass(), NAME_None, RF_Transient, Trigger);
			Copies.Add(Copy);
			ReferencedObjects.Add(Copy);
		}
	}
	return Copies;
}

UEnhancedPlayerInput::FActionState& UEnhancedPlayerInput::FindOrAddAction(const UInputAction* Action)
{
	if (FActionState* Found = Actions.FindByPredicate([Action](const FActionState& State) { return State.Action == Action; }))
	{
		return *Found;
	}
	FActionState& Added = Actions.AddDefaulted_GetRef();
	Added.Action = Action;
	Added.Triggers = CopyTriggers(Action->Triggers);
	ReferencedObjects.Add(const_cast<UInputAction*>(Action));
	// The reference holds only until the next addition, which may move the array's elements.
	return Added;
}

ETriggerState UEnhancedPlayerInput::EvaluateTriggers(const TArray<UInputTrigger*>& Triggers, const FInputActionValue& Value,
                                                     float DeltaTime) const
{
	if (Triggers.IsEmpty())
	{
		return Value.IsNonZero(0.5f) ? ETriggerState::Triggered : ETriggerState::None;
	}
	// Any one trigger met is enough; else any one still going.
	ETriggerState State = ETriggerState::None;
	for (UInputTrigger* Trigger : Triggers)
	{
		// Max relies on the states being ordered None, Ongoing, Triggered. The loop does not stop
		// at the first met trigger, so the others also see this frame, and LastValue is set after
		// the update so that UpdateState can still read the previous value.
		State = FMath::Max(State, Trigger->UpdateState(this, Value, DeltaTime));
		Trigger->LastValue = Value;
	}
	return State;
}

void UEnhancedPlayerInput::EvaluateMappings(float DeltaTime)
{
	for (FActionState& Action : Actions)
	{
		// Results start from nothing each frame; otherwise a released key or a removed mapping
		// would leave its action active.
		Action.MappingState = ETriggerState::None;
		Action.Value = FInputActionValue(Action.Action->ValueType, FVector::ZeroVector);
	}
	// Mappings run in priority order, so a key consumed by an earlier one reads as released for
	// later ones. If a priority 1 context maps E to a consuming action, a priority 0 mapping of E
	// sees no press.
	TArray<FKey> ConsumedKeys;
	for (FActiveMapping& Mapping : Mappings)
	{
		bool bDown = IsPressed(Mapping.Key) && !ConsumedKeys.Contains(Mapping.Key);
		if (Mapping.bIgnoredUntilRelease)
		{
			// The mapping stays silent even on the frame the release is seen; the next press is
			// the first to count.
			Mapping.bIgnoredUntilRelease = IsPressed(Mapping.Key);
			bDown = false;
		}
		const FInputActionValue Value(Mapping.Action->ValueType, FVector(bDown ? 1.0 : 0.0, 0.0, 0.0));
		const ETriggerState State = EvaluateTriggers(Mapping.Triggers, Value, DeltaTime);
		FActionState& Action = FindOrAddAction(Mapping.Action);
		Action.MappingState = FMath::Max(Action.MappingState, State);
		// The strongest value wins instead of a sum, so two keys held for one action still give 1,
		// and a tie keeps the earlier mapping's value.
		if (Value.GetMagnitudeSq() > Action.Value.GetMagnitudeSq())
		{
			Action.Value = Value;
		}
		if (bDown && Mapping.Action->bConsumeInput)
		{
			ConsumedKeys.AddUnique(Mapping.Key);
		}
	}
}

void UEnhancedPlayerInput::EvaluateActions(float DeltaTime)
{
	for (FActionState& Action : Actions)
	{
		ETriggerState State = Action.MappingState;
		if (!Action.Triggers.IsEmpty())
		{
			// Min means the action's own triggers can only hold back the mappings: Triggered from
			// a key and Ongoing from the action give Ongoing. They are evaluated even when no key
			// is down, so they notice the release.
			State = FMath::Min(State, EvaluateTriggers(Action.Triggers, Action.Value, DeltaTime));
		}
		Action.Events = EventsOf(Action.LastState, State);
		const bool bStarting = Action.LastState == ETriggerState::None;
		// Times build on the previous instance, so they are read before it is replaced. With
		// frames of 0.02 s, an action Ongoing for two frames and then Triggered has 0.06 elapsed
		// and 0.02 triggered. Both are already zero on the frame that reports Completed or
		// Canceled.
		const float Processed = State == ETriggerState::None ? 0.0f : (bStarting ? 0.0f : Action.Instance.GetElapsedTime()) + DeltaTime;
		const float Triggered =
		    State == ETriggerState::Triggered ? (bStarting ? 0.0f : Action.Instance.GetTriggeredTime()) + DeltaTime : 0.0f;
		Action.Instance = FInputActionInstance(Action.Action, MainEvent(Action.Events), Action.Value, Processed, Triggered);
		Action.LastState = State;
	}
}

void UEnhancedPlayerInput::RunBindings(const TArray<UInputComponent*>& InputComponentStack) const
{
	// Handlers may bind, unbind or destroy: the bindings to run are found first, by handle.
	TArray<TPair<TWeakObjectPtr<UEnhancedInputComponent>, uint32>> ToRun;
	for (UInputComponent* InputComponent : InputComponentStack)
	{
		UEnhancedInputComponent* Component = Cast<UEnhancedInputComponent>(InputComponent);
		if (Component)
		{
			for (const TUniquePtr<FEnhancedInputActionEventBinding>& Binding : Component->GetActionEventBindings())
			{
				const FActionState* Action =
				    Actions.FindByPredicate([&Binding](const FActionState& State) { return State.Action == Binding->GetAction(); });
				if (Action && (Action->Events & uint8(Binding->GetTriggerEvent())))
				{
					ToRun.Add({Component, Binding->GetHandle()});
				}
			}
		}
		// A blocking component still has its own bindings queued; only those further down the
		// stack are cut off.
		if (InputComponent && InputComponent->bBlockInput)
		{
			break;
		}
	}
	for (const TPair<TWeakObjectPtr<UEnhancedInputComponent>, uint32>& Entry : ToRun)
	{
		UEnhancedInputComponent* Component = Entry.Key.Get();
		const TUniquePtr<FEnhancedInputActionEventBinding>* Binding =
		    Component
		        ? Component->GetActionEventBindings().FindByPredicate([&Entry](const TUniquePtr<FEnhancedInputActionEventBinding>& Bound)
		                                                              { return Bound->GetHandle() == Entry.Value; })
		        : nullptr;
		// An earlier handler may have removed this binding or destroyed its component, and the
		// entry is then skipped.
		if (!Binding)
		{
			continue;
		}
		const FInputActionInstance* Instance = FindActionInstanceData((*Binding)->GetAction());
		// The instance is rebuilt with the binding's own event, since the stored one names a
		// single event. On a frame with both Started and Triggered, each handler thus receives the
		// event it was bound to.
		const FInputActionInstance ForEvent(Instance->GetSourceAction(), (*Binding)->GetTriggerEvent(), Instance->GetValue(),
		                                    Instance->GetElapsedTime(), Instance->GetTriggeredTime());
		(*Binding)->Execute(ForEvent);
	}
}

void UEnhancedPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputComponentStack, const float DeltaTime,
                                             const bool bGamePaused)
{
	Super::ProcessInputStack(InputComponentStack, DeltaTime, bGamePaused);
	EvaluateMappings(DeltaTime);
	EvaluateActions(DeltaTime);
	// States advance during a pause but handlers are not called. A key pressed while paused and
	// still held afterwards therefore arrives as Triggered, without a Started.
	if (!bGamePaused)
	{
		RunBindings(InputComponentStack);
	}
}
