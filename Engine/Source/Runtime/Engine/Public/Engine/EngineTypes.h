#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EngineTypes.generated.h"

// Why an actor or component stops playing.
UENUM(BlueprintType)
namespace EEndPlayReason
{
	enum Type
	{
		// Destroyed explicitly through Destroy or DestroyComponent.
		Destroyed,
		// The world is left for another level.
		LevelTransition,
		// Play in the editor ended.
		EndPlayInEditor,
		// The level holding it was removed from its world.
		RemovedFromWorld,
		// The application is shutting down.
		Quit,
	};
}

UENUM(BlueprintType)
namespace EComponentMobility
{
	enum Type
	{
		Static,
		Stationary,
		Movable,
	};
}

// The detail a component needs: it is drawn only when the system's detail mode is at least that high.
UENUM()
enum EDetailMode : int
{
	DM_Low,
	DM_Medium,
	DM_High,
	DM_Epic,
	DM_MAX UMETA(Hidden),
};

namespace EWorldType
{
	enum Type
	{
		None,
		Game,
		Editor,
		PIE,
		EditorPreview,
		GamePreview,
		GameRPC,
		Inactive,
	};
}

namespace ECollisionEnabled
{
	enum Type
	{
		NoCollision,
		QueryOnly,
		PhysicsOnly,
		QueryAndPhysics,
		ProbeOnly,
		QueryAndProbe,
	};
}

// How a location, rotation or scale is treated when a component is attached.
enum class EAttachmentRule : uint8
{
	// The relative value is kept; the world value follows the new parent.
	KeepRelative,
	// The world value is kept; the relative value is recomputed against the new parent.
	KeepWorld,
	// The relative value is reset: the component sits on the parent (unit scale).
	SnapToTarget,
};

enum class EDetachmentRule : uint8
{
	KeepRelative,
	KeepWorld,
};

// What caused a transform update; physics is not simulated here, so the flags only travel along.
enum class EUpdateTransformFlags : int32
{
	None = 0x0,
	SkipPhysicsUpdate = 0x1,
	PropagateFromParent = 0x2,
	OnlyUpdateIfUsingSocket = 0x4,
};

enum class ETeleportType : uint8
{
	None,
	TeleportPhysics,
	ResetPhysics,
};

// Accepted from callers for the engine's sake; nothing here collides, so every spawn succeeds.
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined,
	AlwaysSpawn,
	AdjustIfPossibleButAlwaysSpawn,
	AdjustIfPossibleButDontSpawnIfColliding,
	DontSpawnIfColliding,
};

// What a trace or a shape asks about; each primitive answers every channel with a response.
enum ECollisionChannel : int
{
	ECC_WorldStatic,
	ECC_WorldDynamic,
	ECC_Pawn,
	ECC_Visibility,
	ECC_Camera,
	ECC_PhysicsBody,
	ECC_Vehicle,
	ECC_Destructible,
	ECC_MAX,
};

enum ECollisionResponse : int
{
	ECR_Ignore,
	ECR_Overlap,
	ECR_Block,
	ECR_MAX,
};
