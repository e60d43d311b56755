/*
 * Gives Blueprint access to private and protected properties, with and without AllowPrivateAccess.
 */
#pragma once

#include "CoreMinimal.h"
#include "PrivateBlueprintAccess.generated.h"

UCLASS()
class UPrivateAccess : public UObject
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly)
	int32 Hidden = 0;

	UPROPERTY(BlueprintReadWrite, meta = (AllowPrivateAccess = "true"))
	int32 Allowed = 0;

	/* The metadata key is present, but its value is false. */
	UPROPERTY(BlueprintReadWrite, meta = (AllowPrivateAccess = "false"))
	int32 Refused = 0;

protected:
	UPROPERTY(BlueprintReadOnly)
	int32 Guarded = 0;
};
