/*
 * Runs the entries of one frame by merging two lists, calls and inputs, in the order of their
 * lines. A call gets a new parameter block, which is filled from literal text or from the kept
 * results of earlier calls, invoked, printed and then stored under its index. Those stored blocks
 * are the state shared between frames, so frames have to be run in order for references to find
 * their source. The first failing entry ends the frame.
 */
#include "Content/TimelinePlayer.h"

#include "Content/ContentPropertyWriter.h"
#include "Content/PropertyValueFormatter.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <algorithm>

namespace
{
	// The entries are in play order, so a frame's entries follow each other: found without walking the others.
	template <typename EntryType>
	int32 FirstOfFrame(const TArray<EntryType>& Entries, int32 Frame)
	{
		// A binary search for the first entry whose frame is not below Frame. With frames 0, 10,
		// 10, 12, frame 10 gives index 1, frame 11 gives 3 and frame 13 gives 4, one past the end.
		const EntryType* const First = Entries.GetData();
		const EntryType* const Found =
		    std::lower_bound(First, First + Entries.Num(), Frame, [](const EntryType& Entry, int32 Value) { return Entry.Frame < Value; });
		return int32(Found - First);
	}

	template <typename EntryType>
	bool IsOfFrame(const TArray<EntryType>& Entries, int32 Index, int32 Frame)
	{
		// The bounds test comes first because the search and the loop may both yield an index
		// equal to Num().
		return Index < Entries.Num() && Entries[Index].Frame == Frame;
	}
}

FTimelinePlayer::FTimelinePlayer(const FLevelTimeline& InTimeline, FInputSink InInputSink)
    : Timeline(InTimeline), InputSink(MoveTemp(InInputSink))
{
	// One null slot per call, so that a call's index in the timeline is also the index of its
	// result.
	Results.SetNum(Timeline.Calls.Num());
}

// Lines of entries that ran before a failure stay in OutLines.
bool FTimelinePlayer::RunFrame(int32 Frame, TArray<FString>& OutLines, FContentError& OutError)
{
	int32 CallIndex = FirstOfFrame(Timeline.Calls, Frame);
	int32 InputIndex = FirstOfFrame(Timeline.Inputs, Frame);
	while (IsOfFrame(Timeline.Calls, CallIndex, Frame) || IsOfFrame(Timeline.Inputs, InputIndex, Frame))
	{
		const bool bCallFirst =
		    IsOfFrame(Timeline.Calls, CallIndex, Frame) &&
		    (!IsOfFrame(Timeline.Inputs, InputIndex, Frame) || Timeline.Calls[CallIndex].Line < Timeline.Inputs[InputIndex].Line);
		FString Line;
		FString Problem;
		if (bCallFirst)
		{
			const FTimelineCall& Call = Timeline.Calls[CallIndex];
			// RunCall receives the index before the increment. Call was bound above, so the error
			// still names the right entry.
			if (!RunCall(CallIndex++, Line, Problem))
			{
				OutError = FContentError::At(Timeline.File, Call.Line, FString::Printf(TEXT("Call '%s': %s"), *Call.Description, *Problem));
				return false;
			}
		}
		else
		{
			const FTimelineInput& Input = Timeline.Inputs[InputIndex++];
			if (!RunInput(Input, Line, Problem))
			{
				OutError =
				    FContentError::At(Timeline.File, Input.Line, FString::Printf(TEXT("Input '%s': %s"), *Input.Description, *Problem));
				return false;
			}
		}
		OutLines.Add(Line);
	}
	return true;
}

bool FTimelinePlayer::RunInput(const FTimelineInput& Input, FString& OutLine, FString& OutProblem)
{
	if (!InputSink)
	{
		OutProblem = TEXT("nothing here takes input");
		return false;
	}
	if (!InputSink(Input, OutProblem))
	{
		return false;
	}
	OutLine = FString::Printf(TEXT("[frame %d] Input %s"), Input.Frame, *Input.Description);
	return true;
}

// Null for an index out of range as well as for a call that has not completed.
const FScriptCall* FTimelinePlayer::GetResult(int32 CallIndex) const
{
	return Results.IsValidIndex(CallIndex) ? Results[CallIndex].Get() : nullptr;
}

bool FTimelinePlayer::RunCall(int32 CallIndex, FString& OutLine, FString& OutProblem)
{
	const FTimelineCall& Call = Timeline.Calls[CallIndex];
	UObject* Target = Call.Target.Get();
	// Tested each time, since an earlier call or the game itself may have destroyed the target
	// after the timeline was resolved.
	if (!IsValid(Target))
	{
		OutProblem = TEXT("its target no longer exists");
		return false;
	}
	TUniquePtr<FScriptCall> ScriptCall = MakeUnique<FScriptCall>(Call.Function);
	for (const FTimelineArgument& Argument : Call.Arguments)
	{
		if (!FillArgument(Argument, *ScriptCall, Target, OutProblem))
		{
			return false;
		}
	}
	if (!ScriptCall->Invoke(Target))
	{
		OutProblem = ScriptCall->GetError();
		return false;
	}
	// A function without a return value has no such property and prints 'done'.
	const FProperty* ReturnProperty = ScriptCall->GetReturnProperty();
	const FString Result =
	    ReturnProperty
	        ? FPropertyValueFormatter::FormatResult(ReturnProperty, ReturnProperty->ContainerPtrToValuePtr<void>(ScriptCall->GetParms()))
	        : FString(TEXT("done"));
	OutLine = FString::Printf(TEXT("[frame %d] %s -> %s"), Call.Frame, *Call.Description, *Result);
	// Stored last: the text above still needs ScriptCall, which the move empties, and a failed
	// call must leave no result to refer to.
	Results[CallIndex] = MoveTemp(ScriptCall);
	return true;
}

bool FTimelinePlayer::FillArgument(const FTimelineArgument& Argument, FScriptCall& ScriptCall, UObject* Target, FString& OutProblem) const
{
	// The value is written directly into the parameter block that Invoke will use.
	void* Destination = Argument.Parameter->ContainerPtrToValuePtr<void>(ScriptCall.GetParms());
	if (Argument.ReferencedCall == INDEX_NONE)
	{
		// The resolver has tried the text already, but into a scratch block; here it is read again
		// for the real call.
		FString Problem;
		if (!FContentPropertyWriter::ImportValue(Argument.Parameter, Argument.Text, Destination, Target, Problem))
		{
			OutProblem = FString::Printf(TEXT("argument '%s': %s"), *Argument.Parameter->GetName(), *Problem);
			return false;
		}
		return true;
	}
	const FScriptCall* Source = GetResult(Argument.ReferencedCall);
	if (!Source)
	{
		OutProblem = FString::Printf(TEXT("argument '%s': the call it refers to has not run"), *Argument.Parameter->GetName());
		return false;
	}
	// Two offsets add up: the return value inside the source call's parameters, then the field
	// inside that value. The return property is used unchecked because the resolver refuses
	// references to calls that return nothing.
	const void* ResultValue = Source->GetReturnProperty()->ContainerPtrToValuePtr<void>(Source->GetParms());
	const void* Value = Argument.ReferencedField ? Argument.ReferencedField->ContainerPtrToValuePtr<void>(ResultValue) : ResultValue;
	// Copying requires both sides to have the same type, which SameValueType established when the
	// timeline was resolved.
	Argument.Parameter->CopyCompleteValue(Destination, Value);
	return true;
}
