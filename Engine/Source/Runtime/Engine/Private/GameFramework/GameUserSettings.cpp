/*
 * Keeps the user's display, sound and frame rate choices and moves them to and from the user
 * settings ini. LoadSettings reads and then validates, so values from a stale or damaged file are
 * replaced. Setters change only the current values; ApplySettings copies resolution and window
 * mode to the last confirmed ones and saves. The settings object is also registered with the
 * content factories, so that content can refer to it by class.
 */
#include "GameFramework/GameUserSettings.h"

#include "Content/ContentObjectFactories.h"
#include "Content/ContentPropertyWriter.h"
#include "Engine/Engine.h"
#include "EngineLogs.h"
#include "Misc/ConfigCacheIni.h"

namespace
{
	// Raised whenever the engine's keys change meaning; the value is the engine's own.
	constexpr uint32 GameUserSettingsVersion = 5;
	constexpr uint32 DefaultResolutionX = 1280;
	constexpr uint32 DefaultResolutionY = 720;

	// A level names the engine's one settings object by the class it expects it to be.
	UObject* FindEngineSettings(UWorld*, UClass* Class, FName, FString& OutProblem)
	{
		UGameUserSettings* Settings = UGameUserSettings::GetGameUserSettings();
		if (!Settings)
		{
			OutProblem = TEXT("there is no engine, so no user settings");
			return nullptr;
		}
		// A request for a parent of the actual settings class succeeds, while one for an unrelated
		// or more derived class gets an explanation instead.
		if (!Settings->IsA(Class))
		{
			OutProblem = FString::Printf(TEXT("the engine's user settings are a %s, not a %s; see GameUserSettingsClassName in "
			                                  "[/Script/Engine.Engine] of Config/DefaultEngine.ini"),
			                             *FContentPropertyWriter::TypeName(Settings->GetClass()), *FContentPropertyWriter::TypeName(Class));
			return nullptr;
		}
		return Settings;
	}

	// The static instance below registers the factory during static initialization. It passes
	// StaticClass as a function, not its result, so this line doesn't itself ask for the class
	// that early.
	struct FSettingsFactoryRegistration
	{
		FSettingsFactoryRegistration() { FContentObjectFactories::Register(&UGameUserSettings::StaticClass, &FindEngineSettings); }
	} SettingsFactoryRegistration;
}

UGameUserSettings::UGameUserSettings(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	SetToDefaults();
}

// Null as long as no engine exists, so callers must test the result.
UGameUserSettings* UGameUserSettings::GetGameUserSettings()
{
	return GEngine ? GEngine->GetGameUserSettings() : nullptr;
}

void UGameUserSettings::LoadSettings(bool bForceReload)
{
	// A forced reload reads the files again into the config cache; otherwise LoadConfig uses what
	// the cache already holds.
	if (bForceReload && GConfig)
	{
		if (FConfigFile* File = GConfig->FindConfigFile(GGameUserSettingsIni))
		{
			GConfig->LoadBranch(File->GetName(), File->GetBaseFilenames(), File->GetUserFilename());
		}
	}
	LoadConfig(GetClass(), *GGameUserSettingsIni);
	ValidateSettings();
}

void UGameUserSettings::SaveSettings()
{
	if (!SaveConfig(CPF_Config, *GGameUserSettingsIni))
	{
		UE_LOG(LogEngine, Error, TEXT("The user settings could not be saved to %s; they stay as they are for this run"),
		       *GGameUserSettingsIni);
	}
}

// The confirmed values are updated before saving, so the object is consistent when it is written.
void UGameUserSettings::ApplySettings(bool bCheckForCommandLineOverrides)
{
	LastUserConfirmedResolutionSizeX = ResolutionSizeX;
	LastUserConfirmedResolutionSizeY = ResolutionSizeY;
	LastConfirmedFullscreenMode = FullscreenMode;
	SaveSettings();
}

// Leaves Version alone, so ValidateSettings has to call UpdateVersion after it.
void UGameUserSettings::SetToDefaults()
{
	const FIntPoint Resolution = GetDefaultResolution();
	ResolutionSizeX = LastUserConfirmedResolutionSizeX = uint32(Resolution.X);
	ResolutionSizeY = LastUserConfirmedResolutionSizeY = uint32(Resolution.Y);
	WindowPosX = WindowPosY = -1;
	FullscreenMode = LastConfirmedFullscreenMode = PreferredFullscreenMode = GetDefaultWindowMode();
	bUseVSync = false;
	bUseDynamicResolution = false;
	AudioQualityLevel = 0;
	FrameRateLimit = 0.f;
}

void UGameUserSettings::ValidateSettings()
{
	// This comes first because a version mismatch discards every loaded choice this class resets:
	// a file with version 4 ends up with the defaults and version 5. The checks after it repair
	// single values.
	if (!IsVersionValid())
	{
		SetToDefaults();
		UpdateVersion();
	}
	if (FullscreenMode < 0 || FullscreenMode >= EWindowMode::NumWindowModes)
	{
		FullscreenMode = GetDefaultWindowMode();
	}
	// One zero side resets both, so 1920 x 0 becomes 1280 x 720, not a mix of the two.
	if (ResolutionSizeX == 0 || ResolutionSizeY == 0)
	{
		ResolutionSizeX = uint32(GetDefaultResolution().X);
		ResolutionSizeY = uint32(GetDefaultResolution().Y);
	}
	// Written so that NaN, which fails the comparison, becomes 0 just like a negative limit.
	FrameRateLimit = FrameRateLimit > 0.f ? FrameRateLimit : 0.f;
}

bool UGameUserSettings::IsVersionValid() const
{
	return Version == GameUserSettingsVersion;
}

void UGameUserSettings::UpdateVersion()
{
	Version = GameUserSettingsVersion;
}

FIntPoint UGameUserSettings::GetScreenResolution() const
{
	return FIntPoint(int32(ResolutionSizeX), int32(ResolutionSizeY));
}

// Changes the current resolution only; the last confirmed one follows in ApplySettings, so the two
// differ until then.
void UGameUserSettings::SetScreenResolution(FIntPoint Resolution)
{
	ResolutionSizeX = uint32(Resolution.X);
	ResolutionSizeY = uint32(Resolution.Y);
}

FIntPoint UGameUserSettings::GetLastConfirmedScreenResolution() const
{
	return FIntPoint(int32(LastUserConfirmedResolutionSizeX), int32(LastUserConfirmedResolutionSizeY));
}

EWindowMode::Type UGameUserSettings::GetFullscreenMode() const
{
	return EWindowMode::Type(FullscreenMode);
}

// The value isn't checked here; the range test is in ValidateSettings, which runs on loading.
void UGameUserSettings::SetFullscreenMode(EWindowMode::Type InFullscreenMode)
{
	FullscreenMode = InFullscreenMode;
}

EWindowMode::Type UGameUserSettings::GetLastConfirmedFullscreenMode() const
{
	return EWindowMode::Type(LastConfirmedFullscreenMode);
}

float UGameUserSettings::GetFrameRateLimit() const
{
	return FrameRateLimit;
}

void UGameUserSettings::SetFrameRateLimit(float NewLimit)
{
	// The same rule as in ValidateSettings: -30 is stored as 0, while 60 is kept.
	FrameRateLimit = NewLimit > 0.f ? NewLimit : 0.f;
}

bool UGameUserSettings::IsVSyncEnabled() const
{
	return bUseVSync;
}

void UGameUserSettings::SetVSyncEnabled(bool bEnable)
{
	bUseVSync = bEnable;
}

FIntPoint UGameUserSettings::GetDefaultResolution()
{
	return FIntPoint(int32(DefaultResolutionX), int32(DefaultResolutionY));
}

EWindowMode::Type UGameUserSettings::GetDefaultWindowMode()
{
	return EWindowMode::Windowed;
}
