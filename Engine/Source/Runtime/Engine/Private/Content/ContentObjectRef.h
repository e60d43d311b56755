#pragma once

#include "CoreMinimal.h"

// An object of a level by name: an actor ("Station") or one of its components ("Station.Predictor").
struct ENGINE_API FContentObjectRef
{
	FString ActorName;

	// Empty when the actor itself is meant.
	FString ComponentName;

	// "Actor" or "Actor.Component".
	FString ToString() const;

	// Splits "Actor.Member" or "Actor.Component.Member" into the object and the member name.
	static bool ParseMember(const FString& Text, FContentObjectRef& OutObject, FString& OutMember);
};
