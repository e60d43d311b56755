/*
 * Returns the configured game mode as trimmed text, without checking that it names a class.
 */
#include "GameMapsSettings.h"

#include "Misc/ConfigCacheIni.h"
#include "Settings/ConfiguredClass.h"

FString UGameMapsSettings::GetGlobalDefaultGameMode()
{
	return FConfiguredClass::Read(TEXT("/Script/EngineSettings.GameMapsSettings"), TEXT("GlobalDefaultGameMode"), GEngineIni);
}
