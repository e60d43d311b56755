/*
 * Collects action handlers as heap-allocated bindings that the component owns. Each BindAction
 * overload wraps the object and member function in the delegate type that fits the function's
 * parameters, then hands it to AddBinding, which numbers the binding and appends it. The binding
 * returned carries the handle that RemoveBindingByHandle takes.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/InputComponent.h"
#include "EnhancedInputActionEventBinding.h"
#include "Templates/UniquePtr.h"
#include "EnhancedInputComponent.generated.h"

class UInputAction;

// The input component of Enhanced Input: handlers bound by action and trigger event. The player's
// Enhanced Input player input runs them, in the order they were bound, each frame the action
// reaches that event.
UCLASS(transient)
class ENHANCEDINPUT_API UEnhancedInputComponent : public UInputComponent
{
	GENERATED_BODY()

public:
	// The signature of Func selects the overload; a handler without parameters lands here.
	template <class UserClass>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object,
	                                             void (UserClass::*Func)())
	{
		return AddBinding(Action, TriggerEvent, FEnhancedInputActionHandlerSignature::CreateUObject(Object, Func));
	}

	template <class UserClass>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object,
	                                             void (UserClass::*Func)(const FInputActionValue&))
	{
		return AddBinding(Action, TriggerEvent, FEnhancedInputActionHandlerValueSignature::CreateUObject(Object, Func));
	}

	template <class UserClass>
	FEnhancedInputActionEventBinding& BindAction(const UInputAction* Action, ETriggerEvent TriggerEvent, UserClass* Object,
	                                             void (UserClass::*Func)(const FInputActionInstance&))
	{
		return AddBinding(Action, TriggerEvent, FEnhancedInputActionHandlerInstanceSignature::CreateUObject(Object, Func));
	}

	const TArray<TUniquePtr<FEnhancedInputActionEventBinding>>& GetActionEventBindings() const { return EnhancedActionEventBindings; }

	bool RemoveBindingByHandle(const uint32 Handle);
	void ClearActionEventBindings();

private:
	// Expects a temporary delegate. For a named one TSignature would deduce as a reference type,
	// and the moved delegate would not bind to the binding's constructor.
	template <typename TSignature>
	FEnhancedInputActionEventBinding& AddBinding(const UInputAction* Action, ETriggerEvent TriggerEvent, TSignature&& Delegate)
	{
		// The counter is raised before use, so the first binding gets handle 1 and the next 2.
		EnhancedActionEventBindings.Add(
		    MakeUnique<TEnhancedInputActionEventDelegateBinding<TSignature>>(Action, TriggerEvent, ++LastHandle, MoveTemp(Delegate)));
		// The array holds pointers, so this reference stays good when the array grows and ends
		// when the binding is removed.
		return *EnhancedActionEventBindings.Last();
	}

	TArray<TUniquePtr<FEnhancedInputActionEventBinding>> EnhancedActionEventBindings;
	uint32 LastHandle = 0;
};
