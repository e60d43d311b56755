#include "Content/TimelinePlayer.h"

#include "Content/ContentPropertyWriter.h"
#include "Content/PropertyValueFormatter.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <algorithm>

namespace
{
	// The calls are in play order, so a frame's calls follow each other: found without walking the others.
	int32 FirstCallOfFrame(const TArray<FTimelineCall>& Calls, int32 Frame)
	{
		const FTimelineCall* const First = Calls.GetData();
		const FTimelineCall* const Found =
		    std::lower_bound(First, First + Calls.Num(), Frame, [](const FTimelineCall& Call, int32 Value) { return Call.Frame < Value; });
		return int32(Found - First);
	}
}

FTimelinePlayer::FTimelinePlayer(const FLevelTimeline& InTimeline) : Timeline(InTimeline)
{
	Results.SetNum(Timeline.Calls.Num());
}

bool FTimelinePlayer::RunFrame(int32 Frame, TArray<FString>& OutLines, FContentError& OutError)
{
	for (int32 Index = FirstCallOfFrame(Timeline.Calls, Frame); Index < Timeline.Calls.Num() && Timeline.Calls[Index].Frame == Frame;
	     ++Index)
	{
		const FTimelineCall& Call = Timeline.Calls[Index];
		FString Line;
		FString Problem;
		if (!RunCall(Index, Line, Problem))
		{
			OutError = FContentError::At(Timeline.File, Call.Line, FString::Printf(TEXT("Call '%s': %s"), *Call.Description, *Problem));
			return false;
		}
		OutLines.Add(Line);
	}
	return true;
}

const FScriptCall* FTimelinePlayer::GetResult(int32 CallIndex) const
{
	return Results.IsValidIndex(CallIndex) ? Results[CallIndex].Get() : nullptr;
}

bool FTimelinePlayer::RunCall(int32 CallIndex, FString& OutLine, FString& OutProblem)
{
	const FTimelineCall& Call = Timeline.Calls[CallIndex];
	UObject* Target = Call.Target.Get();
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
	const FProperty* ReturnProperty = ScriptCall->GetReturnProperty();
	const FString Result =
	    ReturnProperty
	        ? FPropertyValueFormatter::FormatResult(ReturnProperty, ReturnProperty->ContainerPtrToValuePtr<void>(ScriptCall->GetParms()))
	        : FString(TEXT("done"));
	OutLine = FString::Printf(TEXT("[frame %d] %s -> %s"), Call.Frame, *Call.Description, *Result);
	Results[CallIndex] = MoveTemp(ScriptCall);
	return true;
}

bool FTimelinePlayer::FillArgument(const FTimelineArgument& Argument, FScriptCall& ScriptCall, UObject* Target, FString& OutProblem) const
{
	void* Destination = Argument.Parameter->ContainerPtrToValuePtr<void>(ScriptCall.GetParms());
	if (Argument.ReferencedCall == INDEX_NONE)
	{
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
	const void* ResultValue = Source->GetReturnProperty()->ContainerPtrToValuePtr<void>(Source->GetParms());
	const void* Value = Argument.ReferencedField ? Argument.ReferencedField->ContainerPtrToValuePtr<void>(ResultValue) : ResultValue;
	Argument.Parameter->CopyCompleteValue(Destination, Value);
	return true;
}
