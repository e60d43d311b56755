/*
 * Declares reflected classes with a private, an unlabelled, a second and a missing base.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseNotPublic.generated.h"

UCLASS()
class UPrivateBase : private UObject
{
	GENERATED_BODY()
};

/* Without an access word, a class inherits privately. */
UCLASS()
class UDefaultBase : UObject
{
	GENERATED_BODY()
};

UCLASS()
class UTwoBases : public UObject, public FTickableObject
{
	GENERATED_BODY()
};

UCLASS()
class UNoBase
{
	GENERATED_BODY()
};
