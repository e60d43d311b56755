/*
 * Looks up the player input and input component classes in the input configuration. The lookup is
 * repeated on each call, and in both cases one engine class is the required base as well as the
 * fallback, so a bad setting still yields a usable type.
 */
#include "GameFramework/InputSettings.h"

#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "Misc/ConfigCacheIni.h"
#include "Settings/ConfiguredClass.h"

namespace
{
	const TCHAR* const InputSection = TEXT("/Script/Engine.InputSettings");
}

UClass* UInputSettings::GetDefaultPlayerInputClass()
{
	return FConfiguredClass::Find(InputSection, TEXT("DefaultPlayerInputClass"), GInputIni, UPlayerInput::StaticClass(),
	                              UPlayerInput::StaticClass());
}

UClass* UInputSettings::GetDefaultInputComponentClass()
{
	return FConfiguredClass::Find(InputSection, TEXT("DefaultInputComponentClass"), GInputIni, UInputComponent::StaticClass(),
	                              UInputComponent::StaticClass());
}
