#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Content/LevelTimeline.h"
#include "UObject/ScriptCall.h"
#include "Templates/UniquePtr.h"

// Runs a level's timeline frame by frame, calls and input events in the order of their lines, and
// keeps each call's result for the calls that refer to it. Input events go to the input sink.
// Game thread only; the timeline must outlive the player.
class ENGINE_API FTimelinePlayer
{
public:
	// Delivers one input event; false with the problem when it cannot.
	using FInputSink = TFunction<bool(const FTimelineInput& Input, FString& OutProblem)>;

	// Without a sink an input event is an error when it comes to run.
	explicit FTimelinePlayer(const FLevelTimeline& InTimeline, FInputSink InInputSink = nullptr);

	// Runs every entry of Frame and appends one printed line per entry:
	// "[frame 10] Day1 = Station.Predictor.PredictWeather -> Temperature=17.6 ...",
	// "[frame 12] Input LeftMouseButton Pressed (X=640,Y=360)".
	// False with the error when a call's target is gone, an argument no longer reads or an input
	// event cannot be delivered.
	bool RunFrame(int32 Frame, TArray<FString>& OutLines, FContentError& OutError);

	// A call that has run, with its parameters and result; null before it runs.
	const FScriptCall* GetResult(int32 CallIndex) const;

private:
	const FLevelTimeline& Timeline;
	FInputSink InputSink;
	TArray<TUniquePtr<FScriptCall>> Results;

	bool RunInput(const FTimelineInput& Input, FString& OutLine, FString& OutProblem);

	bool RunCall(int32 CallIndex, FString& OutLine, FString& OutProblem);
	bool FillArgument(const FTimelineArgument& Argument, FScriptCall& ScriptCall, UObject* Target, FString& OutProblem) const;
};
