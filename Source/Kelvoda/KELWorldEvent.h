#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "KELWorldEvent.generated.h"

// The base of every world event; content derives each event and gives it its behaviour.
UCLASS()
class AKELWorldEvent : public AActor
{
	GENERATED_BODY()

public:
	AKELWorldEvent();

protected:
	virtual void BeginPlay() override;

public:
	virtual void Tick(float DeltaTime) override;
};
