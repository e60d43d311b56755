#pragma once

#include "CoreMinimal.h"
#include "Content/ContentObjectRef.h"

class AActor;
class UActorComponent;
class UObject;

// The objects a level created, by the names the level gave them.
class ENGINE_API FLevelObjects
{
public:
	// Room for that many, so that a large level's names are hashed once each.
	void Reserve(int32 NumActors, int32 NumComponents);

	void AddActor(const FString& Name, AActor* Actor);
	void AddComponent(const FString& ActorName, const FString& ComponentName, UActorComponent* Component);

	// An object of the level that is no actor; timeline calls name it as they name an actor.
	void AddObject(const FString& Name, UObject* Object);

	AActor* FindActor(const FString& Name) const;
	UActorComponent* FindComponent(const FString& ActorName, const FString& ComponentName) const;

	// The actor or component a reference names; null with the problem when there is none.
	UObject* Find(const FContentObjectRef& Ref, FString& OutProblem) const;

private:
	TMap<FString, AActor*> Actors;
	TMap<FString, UObject*> OtherObjects;
	TMap<FString, UActorComponent*> Components; // "Actor.Component"
};
