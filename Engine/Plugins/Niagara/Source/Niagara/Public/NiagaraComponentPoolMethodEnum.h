#pragma once

#include "CoreMinimal.h"
#include "NiagaraComponentPoolMethodEnum.generated.h"

// How a spawned component is pooled. No pool is kept here: every spawn makes a new component.
UENUM()
enum class ENCPoolMethod : uint8
{
	None,
	AutoRelease,
	ManualRelease,
	ManualRelease_OnComplete UMETA(Hidden),
	FreeInPool UMETA(Hidden),
};
