/*
 * Splits one timeline entry into its textual parts: the frame, the kind, then the rest by the
 * rules of that kind. A call is taken apart from the outside in: result name, callee path,
 * argument list, single arguments and finally references. Nothing is looked up in the level here,
 * so targets, functions, results and input names stay plain text for the resolvers. The entry is
 * filled as parsing proceeds and may be partly written when false is returned.
 */
#include "Content/TimelineEntryParser.h"

#include "Content/ContentTokenizer.h"
#include "Content/PlayableLevel.h"

namespace
{
	const TCHAR* const CallForm = TEXT("write it as 'At <Frame> Call [<Result> =] <Actor>[.<Component>].<Function>(<Name>=<Value>, ...)'");

	// Value still has its leading '@', which Mid(1) drops. '@Day1.Temperature' gives the result
	// 'Day1' and the field 'Temperature'; '@Day1' leaves the field empty, which stands for the
	// whole result.
	bool ParseReference(const FString& Value, FCallArgumentDescription& OutArgument, FString& OutProblem)
	{
		TArray<FString> Parts;
		FString Ignored;
		// The split's own problem is dropped because the shape check below reports a message that
		// shows the expected form.
		FContentTokenizer::SplitOutside(Value.Mid(1), TEXT('.'), Parts, Ignored);
		bool bWellFormed = Parts.Num() == 1 || Parts.Num() == 2;
		for (const FString& Part : Parts)
		{
			bWellFormed = bWellFormed && FContentTokenizer::IsIdentifier(Part);
		}
		if (!bWellFormed)
		{
			OutProblem = FString::Printf(TEXT("argument '%s': '%s' is not a reference; write @<Result> or @<Result>.<Field>"),
			                             *OutArgument.Name, *Value);
			return false;
		}
		OutArgument.bIsReference = true;
		OutArgument.ReferencedResult = Parts[0];
		OutArgument.ReferencedField = Parts.Num() == 2 ? Parts[1] : FString();
		return true;
	}

	bool ParseArgument(const FString& Text, FCallArgumentDescription& OutArgument, FString& OutProblem)
	{
		if (!FContentTokenizer::SplitAssignment(Text, OutArgument.Name, OutArgument.Value) ||
		    !FContentTokenizer::IsIdentifier(OutArgument.Name))
		{
			OutProblem = FString::Printf(TEXT("'%s' is not an argument; write <Name>=<Value>"), *Text);
			return false;
		}
		// Has to come before the test for '@', which reads the first character.
		if (OutArgument.Value.IsEmpty())
		{
			OutProblem = FString::Printf(TEXT("argument '%s' has no value"), *OutArgument.Name);
			return false;
		}
		if (OutArgument.Value[0] == TEXT('@'))
		{
			// The text is copied before the argument's Value is cleared: a reference carries its
			// result and field names and no literal text.
			const FString Reference = OutArgument.Value;
			OutArgument.Value.Reset();
			return ParseReference(Reference, OutArgument, OutProblem);
		}
		return true;
	}

	bool ParseArguments(const FString& Text, TArray<FCallArgumentDescription>& OutArguments, FString& OutProblem)
	{
		TArray<FString> Parts;
		if (!FContentTokenizer::SplitOutside(Text, TEXT(','), Parts, OutProblem))
		{
			// OutProblem is both an input and the target here; Printf builds a new string first,
			// so the inner message survives inside the outer one.
			OutProblem = FString::Printf(TEXT("arguments: %s"), *OutProblem);
			return false;
		}
		// Splitting the empty text of 'F()' yields one empty part, which means no arguments rather
		// than a malformed one.
		if (Parts.Num() == 1 && Parts[0].IsEmpty())
		{
			return true;
		}
		for (const FString& Part : Parts)
		{
			FCallArgumentDescription Argument;
			if (!ParseArgument(Part, Argument, OutProblem))
			{
				return false;
			}
			for (const FCallArgumentDescription& Earlier : OutArguments)
			{
				if (Earlier.Name == Argument.Name)
				{
					OutProblem = FString::Printf(TEXT("argument '%s' is given twice"), *Argument.Name);
					return false;
				}
			}
			OutArguments.Add(Argument);
		}
		return true;
	}

	// Takes '[<Result> =] <Path>(<Arguments>)' apart. Without an '=' the result name is left as it
	// was, and later code reads an empty one as an unnamed call.
	bool ParseCall(const FString& Text, FTimelineEntryDescription& OutEntry, FString& OutProblem)
	{
		FString Callee = Text;
		const int32 EqualsIndex = FContentTokenizer::FindOutside(Text, TEXT('='));
		if (EqualsIndex != INDEX_NONE)
		{
			// For 'Day1 = Station.Predict()' the result name is 'Day1' and the callee
			// 'Station.Predict()'.
			OutEntry.ResultName = Text.Mid(0, EqualsIndex).TrimStartAndEnd();
			Callee = Text.Mid(EqualsIndex + 1).TrimStartAndEnd();
			if (!FContentTokenizer::IsIdentifier(OutEntry.ResultName))
			{
				OutProblem = FString::Printf(TEXT("'%s' is not a result name; %s"), *OutEntry.ResultName, CallForm);
				return false;
			}
		}
		const int32 OpenIndex = Callee.Find(TEXT("("));
		// An empty callee has no '(', so the first test ends the condition before the last
		// character is read.
		if (OpenIndex == INDEX_NONE || Callee[Callee.Len() - 1] != TEXT(')'))
		{
			OutProblem = FString::Printf(TEXT("'%s' is not a call; %s"), *Callee, CallForm);
			return false;
		}
		const FString Path = Callee.Mid(0, OpenIndex).TrimStartAndEnd();
		if (!FContentObjectRef::ParseMember(Path, OutEntry.Target, OutEntry.FunctionName))
		{
			OutProblem =
			    FString::Printf(TEXT("'%s' does not name a function; write <Actor>.<Function> or <Actor>.<Component>.<Function>"), *Path);
			return false;
		}
		// The length leaves out the path, the '(' and the final ')'. In 'A.F(X=1)' the length is 8
		// and '(' is at 3, so 3 characters from index 4 are taken: 'X=1'.
		return ParseArguments(Callee.Mid(OpenIndex + 1, Callee.Len() - OpenIndex - 2), OutEntry.Arguments, OutProblem);
	}

	// Checks only the number of words. Whether the input exists, has such an event and needs a
	// position is decided by FTimelineInputResolver.
	bool ParseInput(const FString& Text, FTimelineEntryDescription& OutEntry, FString& OutProblem)
	{
		TArray<FString> Words;
		if (!FContentTokenizer::SplitWords(Text, Words, OutProblem))
		{
			return false;
		}
		if (Words.Num() < 2 || Words.Num() > 3)
		{
			OutProblem = TEXT("write it as 'At <Frame> Input <Input> <Event> [(X=<Pixels>,Y=<Pixels>)]'");
			return false;
		}
		OutEntry.InputName = Words[0];
		OutEntry.InputEvent = Words[1];
		// An empty position tells the resolver that none was written.
		OutEntry.InputPosition = Words.Num() == 3 ? Words[2] : FString();
		return true;
	}
}

bool FTimelineEntryParser::Parse(const FString& Text, FTimelineEntryDescription& OutEntry, FString& OutProblem)
{
	FString FrameWord;
	FString AfterFrame;
	FContentTokenizer::SplitFirstWord(Text, FrameWord, AfterFrame);
	if (!FContentTokenizer::ParseCount(FrameWord, OutEntry.Frame))
	{
		OutProblem = FString::Printf(TEXT("'%s' is not a frame number (0 or more)"), *FrameWord);
		return false;
	}
	// MaxFrames itself is still accepted; only a larger number is refused.
	if (OutEntry.Frame > FPlayableLevel::MaxFrames)
	{
		OutProblem = FString::Printf(TEXT("frame %d lies beyond what a level can play; a level plays %s"), OutEntry.Frame,
		                             *FPlayableLevel::DescribeMaxFrames());
		return false;
	}
	FString Kind;
	FString AfterKind;
	FContentTokenizer::SplitFirstWord(AfterFrame, Kind, AfterKind);
	// The kind is matched with exact case and recorded before the rest is parsed, since the
	// resolver picks the entry's path by it.
	if (Kind.Equals(TEXT("Call")))
	{
		OutEntry.Kind = ETimelineEntryKind::Call;
		return ParseCall(AfterKind, OutEntry, OutProblem);
	}
	if (Kind.Equals(TEXT("Input")))
	{
		OutEntry.Kind = ETimelineEntryKind::Input;
		return ParseInput(AfterKind, OutEntry, OutProblem);
	}
	OutProblem = FString::Printf(TEXT("unknown timeline entry '%s'; an entry is 'Call' or 'Input'"), *Kind);
	return false;
}
