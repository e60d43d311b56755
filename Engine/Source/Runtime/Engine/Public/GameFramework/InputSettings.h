#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "InputSettings.generated.h"

class UInputComponent;
class UPlayerInput;

// The project's input settings, section [/Script/Engine.InputSettings] of Config/DefaultInput.ini:
//     DefaultPlayerInputClass=/Script/<Module>.<Class>
//     DefaultInputComponentClass=/Script/<Module>.<Class>
// A class that is missing or of the wrong kind is reported once per look-up and the engine's own
// base class is used instead.
UCLASS(config = Input, defaultconfig)
class ENGINE_API UInputSettings : public UObject
{
	GENERATED_BODY()

public:
	static UClass* GetDefaultPlayerInputClass();
	static UClass* GetDefaultInputComponentClass();
};
