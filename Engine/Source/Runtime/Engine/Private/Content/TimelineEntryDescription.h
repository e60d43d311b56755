#pragma once

#include "CoreMinimal.h"
#include "Content/CallArgumentDescription.h"
#include "Content/ContentObjectRef.h"

enum class ETimelineEntryKind : uint8
{
	Call,
	Input,
};

// "At <Frame> Call ..." or "At <Frame> Input ...".
struct FTimelineEntryDescription
{
	int32 Line = 0;
	int32 Frame = 0;
	ETimelineEntryKind Kind = ETimelineEntryKind::Call;

	// Call: "[Result =] Target.Function(Arguments)".
	FString ResultName;
	FContentObjectRef Target;
	FString FunctionName;
	TArray<FCallArgumentDescription> Arguments;

	// Input: "<Input> <Event> [<Position>]", as written.
	FString InputName;
	FString InputEvent;
	FString InputPosition;

	// "Day1 = Station.Predictor.PredictWeather", or without "Day1 = " when unnamed.
	FString DescribeCall() const;
};
