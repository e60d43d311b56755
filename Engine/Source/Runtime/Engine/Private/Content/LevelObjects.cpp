/*
 * Keeps the objects of a level under their level names while it is loaded, in separate maps for
 * actors, components and other objects. The loader fills them, and Find turns a parsed reference
 * into an object for whoever resolves names.
 */
#include "Content/LevelObjects.h"

#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"

void FLevelObjects::Reserve(int32 NumActors, int32 NumComponents)
{
	Actors.Reserve(NumActors);
	Components.Reserve(NumComponents);
}

void FLevelObjects::AddActor(const FString& Name, AActor* Actor)
{
	Actors.Add(Name, Actor);
}

void FLevelObjects::AddComponent(const FString& ActorName, const FString& ComponentName, UActorComponent* Component)
{
	// Component names need be unique only within their actor, so the key joins both, as in
	// "Door.Hinge". FindComponent must build the same key.
	Components.Add(ActorName + TEXT(".") + ComponentName, Component);
}

void FLevelObjects::AddObject(const FString& Name, UObject* Object)
{
	OtherObjects.Add(Name, Object);
}

AActor* FLevelObjects::FindActor(const FString& Name) const
{
	AActor* const* Found = Actors.Find(Name);
	return Found ? *Found : nullptr;
}

UActorComponent* FLevelObjects::FindComponent(const FString& ActorName, const FString& ComponentName) const
{
	UActorComponent* const* Found = Components.Find(ActorName + TEXT(".") + ComponentName);
	return Found ? *Found : nullptr;
}

UObject* FLevelObjects::Find(const FContentObjectRef& Ref, FString& OutProblem) const
{
	AActor* Actor = FindActor(Ref.ActorName);
	// Other objects are tried only when no actor has the name and no component is asked for. So
	// actors win, and "Door.Hinge" with no actor "Door" reports the missing actor.
	UObject* const* Other = Actor || !Ref.ComponentName.IsEmpty() ? nullptr : OtherObjects.Find(Ref.ActorName);
	if (Other)
	{
		return *Other;
	}
	if (!Actor)
	{
		OutProblem = FString::Printf(TEXT("the level has no actor '%s'"), *Ref.ActorName);
		return nullptr;
	}
	if (Ref.ComponentName.IsEmpty())
	{
		return Actor;
	}
	UActorComponent* Component = FindComponent(Ref.ActorName, Ref.ComponentName);
	if (!Component)
	{
		OutProblem = FString::Printf(TEXT("actor '%s' has no component '%s'"), *Ref.ActorName, *Ref.ComponentName);
		return nullptr;
	}
	return Component;
}
