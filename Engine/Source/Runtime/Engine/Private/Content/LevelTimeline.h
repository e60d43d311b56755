#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

class UObject;
class UFunction;
class FProperty;

// One argument of a timeline call, resolved against the function's parameters.
struct FTimelineArgument
{
	FProperty* Parameter = nullptr;

	// The value's text form, when it is not a reference.
	FString Text;

	// A reference: the index of the earlier call in FLevelTimeline::Calls, and the field of its
	// result (null for the whole result).
	int32 ReferencedCall = INDEX_NONE;
	FProperty* ReferencedField = nullptr;
};

// A script call of the timeline, ready to run.
struct FTimelineCall
{
	int32 Line = 0;
	int32 Frame = 0;

	// "Day1 = Station.Predictor.PredictWeather", as printed.
	FString Description;

	// Weak: the level may destroy it before the call runs.
	TWeakObjectPtr<UObject> Target;
	UFunction* Function = nullptr;

	// In the function's parameter order.
	TArray<FTimelineArgument> Arguments;
};

// An input event of the timeline; kept for when input is played.
struct FTimelineInput
{
	int32 Line = 0;
	int32 Frame = 0;
	FString ActionName;
	FString EventName;
	FString Value;
};

// What a loaded level plays: its calls and input events in play order (by frame, then by line).
struct ENGINE_API FLevelTimeline
{
	FString File;
	bool bHasFrames = false;
	int32 Frames = 0;
	TArray<FTimelineCall> Calls;
	TArray<FTimelineInput> Inputs;

	// The frame of the last entry, 0 when there is none.
	int32 LastEntryFrame() const;
};
