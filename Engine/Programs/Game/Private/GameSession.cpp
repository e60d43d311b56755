#include "GameSession.h"

#include "Content/ContentAssetLoader.h"
#include "Content/ContentMountPoints.h"
#include "Content/LevelLoader.h"
#include "Content/LevelPlayback.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "EngineGlobals.h"
#include "HAL/PlatformOutputDevices.h"
#include "Misc/CommandLine.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ProjectDescriptorFile.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

#include <filesystem>

DEFINE_LOG_CATEGORY_STATIC(LogKelvodaGame, Log, All);

namespace
{
	// A project path on the command line is relative to where the game was started, not to the executable.
	FString WorkingDirectory()
	{
		std::error_code Error;
		const std::filesystem::path Current = std::filesystem::current_path(Error);
		return Error ? FString() : FString(UTF8_TO_TCHAR(Current.string().c_str()));
	}

	const TCHAR* const MapsSection = TEXT("/Script/EngineSettings.GameMapsSettings");
}

int32 FGameSession::Run(int32 ArgC, const char* const* ArgV)
{
	FGameArguments Arguments;
	FString Problem;
	if (!FGameArguments::Parse(ArgC, ArgV, Arguments, Problem))
	{
		UE_LOG(LogKelvodaGame, Error, TEXT("%s"), *Problem);
		UE_LOG(LogKelvodaGame, Error, TEXT("%s"), FGameArguments::Usage());
		return 2;
	}
	FGameSession Session(Arguments);
	const bool bPlayed = Session.Boot() && Session.MountContent() && Session.LoadModules() && Session.LoadLevelDescription() &&
	                     Session.StartWorld() && Session.DecideFrames() && Session.Play();
	Session.Shutdown();
	return bPlayed ? 0 : 1;
}

FGameSession::FGameSession(const FGameArguments& InArguments) : Arguments(InArguments) {}

bool FGameSession::Fail(const FString& Message)
{
	UE_LOG(LogKelvodaGame, Error, TEXT("%s"), *Message);
	return false;
}

bool FGameSession::Boot()
{
	const FString ProjectFile = FPaths::ConvertRelativePathToFull(WorkingDirectory(), Arguments.ProjectFile);
	if (!FPaths::FileExists(ProjectFile))
	{
		return Fail(
		    FString::Printf(TEXT("%s: the project file does not exist; pass the path of Kelvoda.uproject"), *Arguments.ProjectFile));
	}
	FPaths::SetProjectFilePath(ProjectFile);
	FCommandLine::Set(*Arguments.CommandLine);
	FPlatformOutputDevices::SetupOutputDevices();
	bLoggingStarted = true;
	FConfigCacheIni::InitializeConfigSystem();
	UE_LOG(LogKelvodaGame, Log, TEXT("Project %s, log %s"), *ProjectFile, *FPlatformOutputDevices::GetAbsoluteLogFilename());
	return true;
}

bool FGameSession::MountContent()
{
	// /Game/ is the project's Content/ folder from the start; the enabled plug-ins are mounted here.
	FContentMountPoints& Mounts = FContentMountPoints::Get();

	FProjectDescriptorFile Project;
	FString Problem;
	if (!FProjectDescriptorFile::Load(FPaths::GetProjectFilePath(), Project, Problem))
	{
		return Fail(FString::Printf(TEXT("%s: %s"), *FPaths::GetProjectFilePath(), *Problem));
	}
	ModulesToLoad = Project.ModuleNames;
	for (const FString& Plugin : Project.EnabledPlugins)
	{
		const FString PluginDir = FPaths::ProjectPluginsDir() / Plugin;
		const FString PluginFile = PluginDir / (Plugin + TEXT(".uplugin"));
		if (!FPaths::FileExists(PluginFile))
		{
			UE_LOG(LogKelvodaGame, Warning, TEXT("Plug-in %s is enabled but %s does not exist; it is not loaded"), *Plugin,
			       *FContentMountPoints::DisplayPath(PluginFile));
			continue;
		}
		FProjectDescriptorFile Descriptor;
		if (!FProjectDescriptorFile::Load(PluginFile, Descriptor, Problem))
		{
			return Fail(FString::Printf(TEXT("%s: %s"), *FContentMountPoints::DisplayPath(PluginFile), *Problem));
		}
		if (Descriptor.bCanContainContent)
		{
			Mounts.RegisterMountPoint(TEXT("/") + Plugin + TEXT("/"), PluginDir / TEXT("Content/"));
		}
		ModulesToLoad.Append(Descriptor.ModuleNames);
	}
	return true;
}

bool FGameSession::LoadModules()
{
	for (const FString& Module : ModulesToLoad)
	{
		if (!FModuleManager::Get().LoadModule(FName(*Module)))
		{
			return Fail(
			    FString::Printf(TEXT("module %s, named by the project's descriptors, is not linked into this executable"), *Module));
		}
		UE_LOG(LogKelvodaGame, Log, TEXT("Loaded module %s"), *Module);
	}
	ProcessNewlyLoadedUObjects();
	return true;
}

bool FGameSession::LoadLevelDescription()
{
	FString LevelPath = Arguments.LevelPath;
	if (LevelPath.IsEmpty() && !GConfig->GetString(MapsSection, TEXT("GameDefaultMap"), LevelPath, GEngineIni))
	{
		return Fail(
		    TEXT("no level given and Config/DefaultEngine.ini sets no GameDefaultMap under [/Script/EngineSettings.GameMapsSettings]; "
		         "pass a level such as /Game/Maps/Sample"));
	}
	FContentError Error;
	if (!FContentAssetLoader::LoadLevel(LevelPath, Level, Error))
	{
		return Fail(Error.ToString());
	}
	UE_LOG(LogKelvodaGame, Log, TEXT("Level %s: %d actors, %d timeline entries"), *LevelPath, Level.Actors.Num(), Level.Timeline.Num());
	return true;
}

bool FGameSession::StartWorld()
{
	GameEngine = NewObject<UGameEngine>(GetTransientPackage());
	GameEngine->AddToRoot();
	GameEngine->bUseFixedFrameRate = true;
	GameEngine->FixedFrameRate = float(FLevelPlayback::FramesPerSecond);
	GEngine = GameEngine;
	GameEngine->Init(nullptr);
	World = GameEngine->GetGameWorld();
	if (!World)
	{
		return Fail(TEXT("the engine started without a game world"));
	}
	FContentError Error;
	if (!FLevelLoader::Load(World, Level, Objects, Timeline, Error))
	{
		return Fail(Error.ToString());
	}
	return true;
}

bool FGameSession::DecideFrames()
{
	FramesToPlay = FLevelPlayback::FramesToPlay(Timeline, Arguments.bHasFrames, Arguments.Frames);
	FContentError Error;
	if (!FLevelPlayback::CheckPlayable(Timeline, FramesToPlay, Error))
	{
		return Fail(Error.ToString());
	}
	return true;
}

bool FGameSession::Play()
{
	UE_LOG(LogKelvodaGame, Display, TEXT("Playing %s for %d frames"), *Timeline.File, FramesToPlay);
	GameEngine->Start();
	FContentError Error;
	const bool bPlayed = FLevelPlayback::Play(
	    World, Timeline, FramesToPlay, [](const FString& Line) { UE_LOG(LogKelvodaGame, Display, TEXT("%s"), *Line); }, Error);
	if (!bPlayed)
	{
		return Fail(Error.ToString());
	}
	UE_LOG(LogKelvodaGame, Display, TEXT("Played %d frames"), FramesToPlay);
	return true;
}

void FGameSession::Shutdown()
{
	if (GameEngine)
	{
		// Ends play in the world, shuts the game instance down and destroys the world.
		GameEngine->PreExit();
		GameEngine->RemoveFromRoot();
		GameEngine = nullptr;
		GEngine = nullptr;
		World = nullptr;
	}
	CollectGarbage();
	FModuleManager::Get().UnloadModulesAtShutdown();
	if (bLoggingStarted)
	{
		GLog->Flush();
	}
}
