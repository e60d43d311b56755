/*
 * Gathers many independent mistakes in one header, across an enumeration, a class and a structure.
 */
#pragma once

#include "CoreMinimal.h"
#include "ManyErrors.generated.h"

UENUM(Flags)
enum class EManyErrors : uint8
{
	One,
};

UCLASS()
class UManyErrors : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, VisibleAnywhere)
	int32 Edited = 0;

	UPROPERTY(BlueprintAssignable)
	int32 NotADelegate = 0;

	UPROPERTY(Config = Game)
	int32 ConfigWithValue = 0;

	UPROPERTY(BlueprintCallable)
	float NotCallable = 0.f;

	/* The parameter has the same name as the Parms structure in generated event code. */
	UFUNCTION(BlueprintCallable)
	void Take(int32 Parms);
};

USTRUCT()
struct NoPrefix
{
	GENERATED_BODY()

	UFUNCTION()
	void Method();
};
