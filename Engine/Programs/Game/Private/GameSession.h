#pragma once

#include "CoreMinimal.h"
#include "Content/PlayableLevel.h"
#include "GameArguments.h"
#include "ModuleDescriptor.h"

class UWorld;
class UGameEngine;

// One run of the game: boots the engine for the project, plays one level headless for a fixed number
// of frames with its timeline, and shuts down. Every failure is logged with where it happened and
// what to do, and makes Run return non-zero.
class FGameSession
{
public:
	// The process exit code: 0 after a full play, 1 when the project or the level cannot be played,
	// 2 for a bad command line.
	static int32 Run(int32 ArgC, const char* const* ArgV);

private:
	explicit FGameSession(const FGameArguments& InArguments);

	bool Boot();
	bool ConfigurePlugins();
	// Phase by phase: the project's modules, then its plug-ins' (which log their own failures).
	bool LoadModules();
	bool LoadProjectModules(ELoadingPhase::Type LoadingPhase);
	// The asset manager files the configured primary assets and loads the startup ones.
	bool StartAssetManager();
	bool LoadLevelDescription();
	bool StartWorld();
	bool DecideFrames();
	bool Play();
	// The captures' mean brightness, and with -shot their pictures and the player's view.
	bool ReportCaptures();
	void Shutdown();

	bool Fail(const FString& Message);

	FGameArguments Arguments;
	// The project's own; those of its plug-ins are the plug-in manager's.
	TArray<FModuleDescriptor> ProjectModules;
	FPlayableLevel Level;
	int32 FramesToPlay = 0;
	UWorld* World = nullptr;
	UGameEngine* GameEngine = nullptr;
	bool bLoggingStarted = false;
};
