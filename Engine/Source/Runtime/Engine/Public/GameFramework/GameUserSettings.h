#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "GameUserSettings.generated.h"

// How the game's window covers the screen.
namespace EWindowMode
{
	enum Type : int
	{
		Fullscreen,
		WindowedFullscreen,
		Windowed,
		NumWindowModes
	};
}

// The user's own settings, saved in Saved/Config/<Platform>/GameUserSettings.ini. The engine makes
// one object of the class its GameUserSettingsClassName names (see UEngine::GetGameUserSettings);
// games extend it with config properties of their own, saved in their class's section beside the
// engine's section [/Script/Engine.GameUserSettings]. Game thread only.
UCLASS(config = GameUserSettings, configdonotcheckdefaults)
class ENGINE_API UGameUserSettings : public UObject
{
	GENERATED_BODY()

public:
	UGameUserSettings(const FObjectInitializer& ObjectInitializer);

	// The engine's settings object; null before the engine exists.
	static UGameUserSettings* GetGameUserSettings();

	// Reads every config property from the user's file (bForceReload: from disk again, dropping
	// unsaved changes). Settings of another version than this engine's start from the defaults.
	virtual void LoadSettings(bool bForceReload = false);

	// Writes every config property to the user's file at once; the file keeps its other sections.
	virtual void SaveSettings();

	// Confirms the chosen resolution and window mode, then saves.
	virtual void ApplySettings(bool bCheckForCommandLineOverrides);

	// The engine's settings back to their defaults; the game's properties are the subclass's to reset.
	virtual void SetToDefaults();

	// Puts settings the engine cannot use back in range, and older versions to the defaults.
	virtual void ValidateSettings();

	bool IsVersionValid() const;
	void UpdateVersion();

	FIntPoint GetScreenResolution() const;
	void SetScreenResolution(FIntPoint Resolution);
	FIntPoint GetLastConfirmedScreenResolution() const;
	EWindowMode::Type GetFullscreenMode() const;
	void SetFullscreenMode(EWindowMode::Type InFullscreenMode);
	EWindowMode::Type GetLastConfirmedFullscreenMode() const;
	float GetFrameRateLimit() const;
	// Frames per second; 0 for no limit.
	void SetFrameRateLimit(float NewLimit);
	bool IsVSyncEnabled() const;
	void SetVSyncEnabled(bool bEnable);

	static FIntPoint GetDefaultResolution();
	static EWindowMode::Type GetDefaultWindowMode();

protected:
	// GlobalConfig keeps the engine's keys in the engine's own section whatever the subclass.
	UPROPERTY(globalconfig)
	bool bUseVSync;

	UPROPERTY(globalconfig)
	bool bUseDynamicResolution;

	UPROPERTY(globalconfig)
	uint32 ResolutionSizeX;

	UPROPERTY(globalconfig)
	uint32 ResolutionSizeY;

	UPROPERTY(globalconfig)
	uint32 LastUserConfirmedResolutionSizeX;

	UPROPERTY(globalconfig)
	uint32 LastUserConfirmedResolutionSizeY;

	UPROPERTY(globalconfig)
	int32 WindowPosX;

	UPROPERTY(globalconfig)
	int32 WindowPosY;

	// An EWindowMode::Type.
	UPROPERTY(globalconfig)
	int32 FullscreenMode;

	UPROPERTY(globalconfig)
	int32 LastConfirmedFullscreenMode;

	UPROPERTY(globalconfig)
	int32 PreferredFullscreenMode;

	// The settings' version; another one than the engine's means they start from the defaults.
	UPROPERTY(globalconfig)
	uint32 Version;

	UPROPERTY(globalconfig)
	int32 AudioQualityLevel;

	UPROPERTY(globalconfig)
	float FrameRateLimit;
};
