#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "Math/Vector2D.h"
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

// An input event of the timeline, for the first player: a mouse button, the cursor or a finger.
struct FTimelineInput
{
	enum class EDevice : uint8
	{
		MouseButton,
		Cursor,
		Finger,
	};

	enum class EEvent : uint8
	{
		Pressed,
		Released,
		Moved,
	};

	int32 Line = 0;
	int32 Frame = 0;

	// "LeftMouseButton Pressed (X=640,Y=360)", as written.
	FString Description;

	EDevice Device = EDevice::MouseButton;
	EEvent Event = EEvent::Pressed;
	// The button's or the finger's key.
	FKey Key;
	int32 FingerIndex = 0;

	// In screen pixels from the top left corner; without one a button acts where the cursor is and
	// a finger lifts where it last touched.
	bool bHasPosition = false;
	FVector2D Position = FVector2D::ZeroVector;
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
