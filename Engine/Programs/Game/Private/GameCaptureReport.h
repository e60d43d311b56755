#pragma once

#include "CoreMinimal.h"

class UWorld;

// What the game shows of its scene captures after play: each capture's mean brightness and, when
// asked, pictures of the player's view and of every capture target.
class FGameCaptureReport
{
public:
	// One line per capture with a target: its path and the mean over its pixels of the largest
	// colour channel, from 0 (black) to 1.
	static TArray<FString> DescribeMeanBrightness(UWorld* World);

	// Writes PlayerView.png (when the world has a player) and <Actor>_<Capture>.png for each capture
	// target into Folder, creating it; the files written go to OutWritten. False with the problem
	// when a file cannot be written.
	static bool WriteScreenshots(UWorld* World, const FString& Folder, TArray<FString>& OutWritten, FString& OutProblem);
};
