#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NiagaraSystem.generated.h"

// An effect asset. Only its timing is simulated: a system runs Lifetime seconds once activated and
// is then complete.
UCLASS(BlueprintType)
class NIAGARA_API UNiagaraSystem : public UObject
{
	GENERATED_BODY()

public:
	// Seconds from activation to completion; 0 completes on the first frame.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "System", meta = (ClampMin = "0"))
	float Lifetime = 1.0f;
};
