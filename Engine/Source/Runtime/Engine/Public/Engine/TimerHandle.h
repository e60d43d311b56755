#pragma once

#include "CoreMinimal.h"
#include "TimerHandle.generated.h"

// Names a timer of an FTimerManager; a default handle names none. Handles are never reused.
USTRUCT(BlueprintType)
struct ENGINE_API FTimerHandle
{
	GENERATED_BODY()

	friend class FTimerManager;

	FTimerHandle() = default;

	bool IsValid() const;
	void Invalidate();

	bool operator==(const FTimerHandle& Other) const;
	bool operator!=(const FTimerHandle& Other) const;

	FString ToString() const;

	friend uint32 GetTypeHash(const FTimerHandle& InHandle);

private:
	void MakeValid(uint64 InSerialNumber);

	UPROPERTY(Transient)
	uint64 Handle = 0;
};
