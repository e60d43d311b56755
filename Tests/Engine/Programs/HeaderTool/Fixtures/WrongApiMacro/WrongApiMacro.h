/*
 * Exports a class with the macro of another module, ENGINE_API.
 */
#pragma once

#include "CoreMinimal.h"
#include "WrongApiMacro.generated.h"

UCLASS()
class ENGINE_API UWrongApi : public UObject
{
	GENERATED_BODY()
};
