#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UnknownWithinClass.generated.h"

// Within names an outer class that no module declares.
UCLASS(Within = NotAnOuter)
class UUnknownWithinClass : public UObject
{
	GENERATED_BODY()
};
