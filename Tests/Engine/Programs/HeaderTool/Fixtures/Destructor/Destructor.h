/*
 * Declares a destructor that is both virtual and marked override.
 */
#pragma once

#include "CoreMinimal.h"
#include "Destructor.generated.h"

UCLASS()
class UWithDestructor : public UObject
{
	GENERATED_BODY()

public:
	UWithDestructor();
	virtual ~UWithDestructor() override;
};
