#pragma once

#include "CoreMinimal.h"
#include "Content/DelegateBindingDescription.h"
#include "Content/LevelObjects.h"

// Binds a dynamic multicast delegate of one level object to a reflected function of another, by name.
class ENGINE_API FDelegateBinder
{
public:
	// False with the problem when an object, the delegate or the function is missing, or when the
	// function's parameters do not match the delegate's.
	static bool Bind(const FDelegateBindingDescription& Binding, const FLevelObjects& Objects, FString& OutProblem);
};
