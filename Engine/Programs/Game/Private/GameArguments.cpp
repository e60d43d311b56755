/*
 * Turns the program's arguments into an FGameArguments. A leading '-' sends an argument to the
 * option parser, anything else to the positional one, and the first failure ends the parse with
 * its problem text. The project file is checked only after the loop, so options may stand before,
 * between or after the paths.
 */
#include "GameArguments.h"

#include "Content/PlayableLevel.h"

namespace
{
	bool ParseOption(const FString& Argument, FGameArguments& OutArguments, FString& OutProblem)
	{
		if (Argument == TEXT("-shot"))
		{
			OutArguments.bShot = true;
			return true;
		}
		const FString FramesPrefix = TEXT("-frames=");
		// The match is case-sensitive: "-Frames=10" is an unknown option.
		if (!Argument.StartsWith(FramesPrefix, ESearchCase::CaseSensitive))
		{
			OutProblem = FString::Printf(TEXT("unknown option '%s'"), *Argument);
			return false;
		}
		if (OutArguments.Frames.IsSet())
		{
			OutProblem = TEXT("-frames is given twice");
			return false;
		}
		// "-frames=120" loses the 8 characters of the prefix and leaves "120" for the level's own
		// parser to judge.
		const FString Count = Argument.Mid(FramesPrefix.Len());
		int32 Frames = 0;
		FString Problem;
		if (!FPlayableLevel::ParseFrames(Count, Frames, Problem))
		{
			OutProblem = FString::Printf(TEXT("-frames=%s: %s"), *Count, *Problem);
			return false;
		}
		OutArguments.Frames = Frames;
		return true;
	}

	bool ParsePositional(const FString& Argument, FGameArguments& OutArguments, FString& OutProblem)
	{
		// An empty field marks a free place: the first bare argument becomes the project, the
		// second the level, and a third is refused.
		if (OutArguments.ProjectFile.IsEmpty())
		{
			OutArguments.ProjectFile = Argument;
			return true;
		}
		if (OutArguments.LevelPath.IsEmpty())
		{
			OutArguments.LevelPath = Argument;
			return true;
		}
		OutProblem = FString::Printf(TEXT("unexpected argument '%s'"), *Argument);
		return false;
	}
}

bool FGameArguments::Parse(int32 ArgC, const char* const* ArgV, FGameArguments& OutArguments, FString& OutProblem)
{
	// Drops whatever the caller's struct held, so that options not given have their defaults.
	OutArguments = FGameArguments();
	// Index 0 is the program's name.
	for (int32 Index = 1; Index < ArgC; ++Index)
	{
		const FString Argument = UTF8_TO_TCHAR(ArgV[Index]);
		OutArguments.CommandLine += (Index > 1 ? TEXT(" ") : TEXT("")) + Argument;
		const bool bParsed = Argument.StartsWith(TEXT("-")) ? ParseOption(Argument, OutArguments, OutProblem)
		                                                    : ParsePositional(Argument, OutArguments, OutProblem);
		if (!bParsed)
		{
			return false;
		}
	}
	if (OutArguments.ProjectFile.IsEmpty())
	{
		OutProblem = TEXT("no project file given");
		return false;
	}
	if (!OutArguments.ProjectFile.EndsWith(TEXT(".uproject")))
	{
		OutProblem = FString::Printf(TEXT("'%s' is not a project file: it must end in .uproject"), *OutArguments.ProjectFile);
		return false;
	}
	return true;
}

const TCHAR* FGameArguments::Usage()
{
	return TEXT("usage: KelvodaGame <path to Kelvoda.uproject> [<level asset path, e.g. /Game/Maps/Sample>] [-frames=N] [-shot]");
}
