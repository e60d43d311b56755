#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Content/LevelTimeline.h"
#include "UObject/ScriptCall.h"
#include "Templates/UniquePtr.h"

// Runs a level's timeline calls frame by frame and keeps each result for the calls that refer to it.
// Game thread only; the timeline must outlive the player.
class ENGINE_API FTimelinePlayer
{
public:
	explicit FTimelinePlayer(const FLevelTimeline& InTimeline);

	// Runs, in order, every call of Frame and appends one printed line per call:
	// "[frame 10] Day1 = Station.Predictor.PredictWeather -> Temperature=17.6 ...".
	// False with the error when a call's target is gone or an argument no longer reads.
	bool RunFrame(int32 Frame, TArray<FString>& OutLines, FContentError& OutError);

	// A call that has run, with its parameters and result; null before it runs.
	const FScriptCall* GetResult(int32 CallIndex) const;

private:
	const FLevelTimeline& Timeline;
	TArray<TUniquePtr<FScriptCall>> Results;

	bool RunCall(int32 CallIndex, FString& OutLine, FString& OutProblem);
	bool FillArgument(const FTimelineArgument& Argument, FScriptCall& ScriptCall, UObject* Target, FString& OutProblem) const;
};
