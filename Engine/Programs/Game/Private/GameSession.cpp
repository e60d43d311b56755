/*
 * Takes one game from the command line to an exit code. Run parses the arguments and chains the
 * steps with &&, so each starts only when the one before it succeeded: project and configuration,
 * plug-ins, modules, assets, the level's description, the world, the frame count and play. Members
 * such as ProjectModules, Level, World and FramesToPlay carry results from one step to the next.
 * Shutdown follows a failed step too, so it has to cope with a session that stopped anywhere along
 * the chain.
 */
#include "GameSession.h"

#include "Content/ContentMountPoints.h"
#include "Engine/AssetManager.h"
#include "Engine/Engine.h"
#include "Engine/GameEngine.h"
#include "Engine/World.h"
#include "GameCaptureReport.h"
#include "EngineGlobals.h"
#include "HAL/PlatformOutputDevices.h"
#include "Interfaces/IPluginManager.h"
#include "Misc/CommandLine.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "ProjectDescriptor.h"
#include "RenderingThread.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

#include <filesystem>

DEFINE_LOG_CATEGORY_STATIC(LogKelvodaGame, Log, All);

namespace
{
	// A project path on the command line is relative to where the game was started, not to the executable.
	FString WorkingDirectory()
	{
		// With an error_code the call reports a failure instead of throwing; the base path is then
		// empty.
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
		// 2 stands for a bad command line and 1 for a session that failed. Nothing has been
		// started yet, so there is nothing to shut down.
		return 2;
	}
	FGameSession Session(Arguments);
	const bool bPlayed = Session.Boot() && Session.ConfigurePlugins() && Session.LoadModules() && Session.StartAssetManager() &&
	                     Session.LoadLevelDescription() && Session.StartWorld() && Session.DecideFrames() && Session.Play();
	Session.Shutdown();
	return bPlayed ? 0 : 1;
}

FGameSession::FGameSession(const FGameArguments& InArguments) : Arguments(InArguments) {}

// Returns false in every case, so a step can log and fail in one expression, as in "return
// bWritten || Fail(Problem)".
bool FGameSession::Fail(const FString& Message)
{
	UE_LOG(LogKelvodaGame, Error, TEXT("%s"), *Message);
	return false;
}

bool FGameSession::Boot()
{
	const FString ProjectFile = FPaths::ConvertRelativePathToFull(WorkingDirectory(), Arguments.ProjectFile);
	// The test uses the full path, while the message shows the path as it was typed.
	if (!FPaths::FileExists(ProjectFile))
	{
		return Fail(
		    FString::Printf(TEXT("%s: the project file does not exist; pass the path of Kelvoda.uproject"), *Arguments.ProjectFile));
	}
	// The project path and command line are set before the output devices and the configuration
	// start, since both depend on where the project is.
	FPaths::SetProjectFilePath(ProjectFile);
	FCommandLine::Set(*Arguments.CommandLine);
	FPlatformOutputDevices::SetupOutputDevices();
	// Tells Shutdown that there is a log to flush; a missing project file returns before this.
	bLoggingStarted = true;
	FConfigCacheIni::InitializeConfigSystem();
	StartRenderingThread();
	UE_LOG(LogKelvodaGame, Log, TEXT("Project %s, log %s"), *ProjectFile, *FPlatformOutputDevices::GetAbsoluteLogFilename());
	// The graphics card; without one the game runs on (the module has said why).
	FModuleManager::Get().LoadModule(TEXT("RHI"));
	return true;
}

bool FGameSession::ConfigurePlugins()
{
	FProjectDescriptor Project;
	FText Problem;
	if (!Project.Load(FPaths::GetProjectFilePath(), Problem))
	{
		return Fail(Problem.ToString());
	}
	// Kept for LoadProjectModules, which goes through the list again in each loading phase.
	ProjectModules = Project.Modules;
	// /Game/ is the project's Content/ folder from the start; each enabled plug-in's is mounted here.
	FContentMountPoints* Mounts = &FContentMountPoints::Get();
	// Must be set before ConfigureEnabledPlugins, which reports the plug-ins' content folders
	// through it.
	IPluginManager::Get().SetRegisterMountPointDelegate(
	    IPluginManager::FRegisterMountPointDelegate::CreateRaw(Mounts, &FContentMountPoints::RegisterMountPoint));
	// The plug-in manager has logged what is wrong with the plug-ins.
	return IPluginManager::Get().ConfigureEnabledPlugins();
}

bool FGameSession::LoadModules()
{
	// Phases run in enum order, and within one the project's modules load before the plug-ins'. A
	// project module of phase 2 therefore loads after a plug-in module of phase 1.
	for (int32 Phase = 0; Phase < ELoadingPhase::Max; ++Phase)
	{
		const ELoadingPhase::Type LoadingPhase = ELoadingPhase::Type(Phase);
		if (!LoadProjectModules(LoadingPhase) || !IPluginManager::Get().LoadModulesForEnabledPlugins(LoadingPhase))
		{
			return false;
		}
	}
	// Registers the classes the modules brought along, before the asset manager and the level need
	// them.
	ProcessNewlyLoadedUObjects();
	return true;
}

bool FGameSession::LoadProjectModules(ELoadingPhase::Type LoadingPhase)
{
	for (const FModuleDescriptor& Module : ProjectModules)
	{
		// A module of another phase is left to that phase's call; one not meant for this
		// configuration is skipped without an error.
		if (Module.LoadingPhase != LoadingPhase || !Module.IsLoadedInCurrentConfiguration())
		{
			continue;
		}
		if (!FModuleManager::Get().LoadModule(Module.Name))
		{
			return Fail(FString::Printf(TEXT("module %s, named by the project's descriptor, is not linked into this executable"),
			                            *Module.Name.ToString()));
		}
		UE_LOG(LogKelvodaGame, Log, TEXT("Loaded module %s"), *Module.Name.ToString());
	}
	return true;
}

bool FGameSession::StartAssetManager()
{
	FString Problem;
	return UAssetManager::Get().StartInitialLoading(Problem) || Fail(Problem);
}

bool FGameSession::LoadLevelDescription()
{
	FString LevelPath = Arguments.LevelPath;
	// The configuration is asked only when the command line names no level, so an argument wins
	// over GameDefaultMap.
	if (LevelPath.IsEmpty() && !GConfig->GetString(MapsSection, TEXT("GameDefaultMap"), LevelPath, GEngineIni))
	{
		return Fail(
		    TEXT("no level given and Config/DefaultEngine.ini sets no GameDefaultMap under [/Script/EngineSettings.GameMapsSettings]; "
		         "pass a level such as /Game/Maps/Sample"));
	}
	FContentError Error;
	// The level is read before an engine or a world exists, so a bad description fails early;
	// StartWorld later builds the actors from what was read.
	if (!Level.Read(LevelPath, Error))
	{
		return Fail(Error.ToString());
	}
	UE_LOG(LogKelvodaGame, Log, TEXT("Level %s: %d actors, %d timeline entries"), *LevelPath, Level.NumActors(),
	       Level.NumTimelineEntries());
	return true;
}

bool FGameSession::StartWorld()
{
	GameEngine = NewObject<UGameEngine>(GetTransientPackage());
	// The root set keeps the engine from being collected until Shutdown takes it out again.
	GameEngine->AddToRoot();
	// With a fixed rate each frame advances the game by 1 / FramesPerSecond seconds however long
	// it takes to compute, so a frame count stands for a set span of game time.
	GameEngine->bUseFixedFrameRate = true;
	GameEngine->FixedFrameRate = float(FPlayableLevel::FramesPerSecond);
	// Set before Init, so that code run by Init can already reach the engine through the global.
	GEngine = GameEngine;
	GameEngine->Init(nullptr);
	World = GameEngine->GetGameWorld();
	if (!World)
	{
		return Fail(TEXT("the engine started without a game world"));
	}
	FContentError Error;
	if (!Level.Build(World, Error))
	{
		return Fail(Error.ToString());
	}
	return true;
}

bool FGameSession::DecideFrames()
{
	FContentError Error;
	// Without -frames the optional is unset and the count is left to the level.
	if (!Level.DecideFrames(Arguments.Frames, FramesToPlay, Error))
	{
		return Fail(Error.ToString());
	}
	return true;
}

bool FGameSession::Play()
{
	UE_LOG(LogKelvodaGame, Display, TEXT("Playing %s for %d frames"), *Level.GetFile(), FramesToPlay);
	GameEngine->Start();
	FContentError Error;
	// The level hands its output lines to the callback, which puts them in the log as they come.
	const bool bPlayed = Level.Play(
	    World, FramesToPlay, [](const FString& Line) { UE_LOG(LogKelvodaGame, Display, TEXT("%s"), *Line); }, Error);
	if (!bPlayed)
	{
		return Fail(Error.ToString());
	}
	UE_LOG(LogKelvodaGame, Display, TEXT("Played %d frames"), FramesToPlay);
	return ReportCaptures();
}

bool FGameSession::ReportCaptures()
{
	for (const FString& Line : FGameCaptureReport::DescribeMeanBrightness(World))
	{
		UE_LOG(LogKelvodaGame, Display, TEXT("%s"), *Line);
	}
	if (!Arguments.bShot)
	{
		return true;
	}
	TArray<FString> Written;
	FString Problem;
	const bool bWritten =
	    FGameCaptureReport::WriteScreenshots(World, FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("Screenshots")), Written, Problem);
	// Logged before the result is looked at: if the third picture fails, the two already written
	// are still named.
	for (const FString& File : Written)
	{
		UE_LOG(LogKelvodaGame, Display, TEXT("Wrote %s"), *File);
	}
	return bWritten || Fail(Problem);
}

void FGameSession::Shutdown()
{
	// Null when the session stopped before StartWorld; the steps below run all the same.
	if (GameEngine)
	{
		// Ends play in the world, shuts the game instance down and destroys the world.
		GameEngine->PreExit();
		// Unrooting the engine and clearing the pointers has to come before CollectGarbage, or the
		// engine would survive the collection.
		GameEngine->RemoveFromRoot();
		GameEngine = nullptr;
		GEngine = nullptr;
		World = nullptr;
	}
	UAssetManager::Shutdown();
	// Collects while the rendering thread still runs and the modules are still loaded, because
	// dying objects may release render resources and run code from those modules.
	CollectGarbage();
	StopRenderingThread();
	FModuleManager::Get().UnloadModulesAtShutdown();
	if (bLoggingStarted)
	{
		// Comes last so that messages from the shutdown steps above reach the log too.
		GLog->Flush();
	}
}
