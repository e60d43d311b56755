/*
 * Puts handlers of three signatures behind one base class, so that a single list can hold them
 * all. The base carries what identifies a binding: action, trigger event and handle. The derived
 * template owns the delegate, and its Execute settles at compile time how much of the action
 * instance the handler receives: nothing, the value or the whole instance.
 */
#pragma once

#include "CoreMinimal.h"
#include "Delegates/Delegate.h"
#include "InputActionInstance.h"
#include "InputTriggers.h"

class UInputAction;

DECLARE_DELEGATE(FEnhancedInputActionHandlerSignature);
DECLARE_DELEGATE_OneParam(FEnhancedInputActionHandlerValueSignature, const FInputActionValue&);
DECLARE_DELEGATE_OneParam(FEnhancedInputActionHandlerInstanceSignature, const FInputActionInstance&);

// One handler bound to one trigger event of one action. A handler on an object that is gone is skipped.
class ENHANCEDINPUT_API FEnhancedInputActionEventBinding
{
public:
	FEnhancedInputActionEventBinding(const UInputAction* InAction, ETriggerEvent InTriggerEvent, uint32 InHandle)
	    : Action(InAction), TriggerEvent(InTriggerEvent), Handle(InHandle)
	{
	}
	// Virtual because bindings are deleted through pointers to this base, and the derived class
	// has a delegate to destroy.
	virtual ~FEnhancedInputActionEventBinding() = default;

	const UInputAction* GetAction() const { return Action; }
	ETriggerEvent GetTriggerEvent() const { return TriggerEvent; }
	uint32 GetHandle() const { return Handle; }

	virtual void Execute(const FInputActionInstance& ActionData) const = 0;

private:
	// A raw pointer: the binding does not keep the action alive.
	const UInputAction* Action;
	ETriggerEvent TriggerEvent;
	uint32 Handle;
};

// A binding to a delegate of one of the three handler signatures.
template <typename TSignature>
class TEnhancedInputActionEventDelegateBinding : public FEnhancedInputActionEventBinding
{
public:
	TEnhancedInputActionEventDelegateBinding(const UInputAction* InAction, ETriggerEvent InTriggerEvent, uint32 InHandle,
	                                         TSignature&& InDelegate)
	    : FEnhancedInputActionEventBinding(InAction, InTriggerEvent, InHandle), Delegate(MoveTemp(InDelegate))
	{
	}

	virtual void Execute(const FInputActionInstance& ActionData) const override
	{
		// The branches not taken are discarded for each TSignature; an ordinary if would not
		// compile, since the three delegate types accept different arguments.
		if constexpr (std::is_same_v<TSignature, FEnhancedInputActionHandlerSignature>)
		{
			Delegate.ExecuteIfBound();
		}
		else if constexpr (std::is_same_v<TSignature, FEnhancedInputActionHandlerValueSignature>)
		{
			Delegate.ExecuteIfBound(ActionData.GetValue());
		}
		else
		{
			Delegate.ExecuteIfBound(ActionData);
		}
	}

private:
	TSignature Delegate;
};
