/*
 * Misspells a class and a property specifier, and gives a function the specifier Pure.
 */
#pragma once

#include "CoreMinimal.h"
#include "UnknownSpecifier.generated.h"

UCLASS(Blueprintabel)
class UUnknownSpecifier : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhre, BlueprintReadOnly)
	int32 Count = 0;

	UFUNCTION(BlueprintCallable, Pure)
	int32 GetCount() const;
};
