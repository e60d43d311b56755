#pragma once

#include "CoreMinimal.h"

// The command line of the game: KelvodaGame <Project.uproject> [<level asset path>] [-frames=N] [-shot].
struct FGameArguments
{
	FString ProjectFile;

	// Empty: the game's default map from the engine configuration.
	FString LevelPath;

	// -frames=N; otherwise the level's own count.
	TOptional<int32> Frames;

	// -shot: pictures of the player's view and of every capture target after play.
	bool bShot = false;

	// The whole command line after the program's name, for FCommandLine.
	FString CommandLine;

	// False with the problem for a missing project file argument, an unknown option or a bad count.
	static bool Parse(int32 ArgC, const char* const* ArgV, FGameArguments& OutArguments, FString& OutProblem);

	static const TCHAR* Usage();
};
