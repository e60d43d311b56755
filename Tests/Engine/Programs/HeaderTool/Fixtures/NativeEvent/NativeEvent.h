/*
 * Holds a native event, a static Blueprint event and two reflected functions that share one name.
 */
#pragma once

#include "CoreMinimal.h"
#include "NativeEvent.generated.h"

UCLASS()
class UNativeEventObject : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintNativeEvent)
	void OnHit(float Damage);

	UFUNCTION(BlueprintImplementableEvent)
	static void OnStatic();

	/* The pair differs only in its parameter type. */
	UFUNCTION(BlueprintCallable)
	void Overloaded(int32 Value);

	UFUNCTION(BlueprintCallable)
	void Overloaded(float Value);
};
