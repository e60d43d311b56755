#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "ContentTestRecord.h"
#include "ContentTestActor.generated.h"

// An actor with a property and a delegate of its own.
UCLASS()
class AContentTestActor : public AActor
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere)
	int32 Health = 0;

	UPROPERTY(BlueprintAssignable)
	FOnContentTestChanged OnHealthChanged;

	UFUNCTION(BlueprintCallable)
	int32 Heal(int32 Amount);
};
