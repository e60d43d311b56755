#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"

class UGameInstance;
class UWorld;

// The engine's record of one world it runs: its kind, the current world and the game instance
// that owns it.
struct ENGINE_API FWorldContext
{
	EWorldType::Type WorldType = EWorldType::None;
	FName ContextHandle;
	UGameInstance* OwningGameInstance = nullptr;

	UWorld* World() const;
	void SetCurrentWorld(UWorld* World);

private:
	UWorld* ThisCurrentWorld = nullptr;
};
