#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/ObjectMacros.h"

class AActor;
class ULevel;

// What SpawnActor does when the requested name is taken in the level.
enum class ESpawnActorNameMode : uint8
{
	// A fatal error.
	Required_Fatal,
	// An error in the log; no actor.
	Required_ErrorAndReturnNull,
	// No actor, silently.
	Required_ReturnNull,
	// A unique name is made instead.
	Requested,
};

struct ENGINE_API FActorSpawnParameters
{
	FActorSpawnParameters();

	// None: the engine picks "<Class>_<N>".
	FName Name;

	// Archetype to copy the property values from; the class default object when null.
	AActor* Template;

	AActor* Owner;

	// Null: the world's current level.
	ULevel* OverrideLevel;

	// Nothing collides here: every method spawns.
	ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride;

	ESpawnActorNameMode NameMode;

	// Returns the actor before its construction completes; the caller finishes it with
	// AActor::FinishSpawning after setting what it needs.
	bool bDeferConstruction;

	bool bNoFail;

	EObjectFlags ObjectFlags;
};
