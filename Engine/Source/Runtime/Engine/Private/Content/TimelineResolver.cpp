/*
 * Binds the parsed timeline to the level's objects, so that unknown targets, functions, arguments
 * and types are reported before play begins. Entries are handled in file order; calls and inputs
 * go into separate lists, and their line numbers let the player merge them again. Each call is
 * resolved by its own FCallResolution, which finds target and function and then settles every
 * parameter as a literal or a reference. References depend on the order: they look into the calls
 * already resolved, through a map from result name to call index.
 */
#include "Content/TimelineResolver.h"

#include "Content/ContentPropertyWriter.h"
#include "Content/TimelineInputResolver.h"
#include "UObject/ScriptCall.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <typeinfo>

namespace
{
	// Walks the function's properties and keeps its parameters. Without the CPF_Parm test a script
	// function's local variables would be counted as well, and the return value is not for the
	// caller to give.
	TArray<FProperty*> InputParameters(UFunction* Function)
	{
		TArray<FProperty*> Parameters;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			if (It->HasAnyPropertyFlags(CPF_Parm) && !It->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				Parameters.Add(*It);
			}
		}
		return Parameters;
	}

	FString ListNames(const TArray<FProperty*>& Parameters)
	{
		if (Parameters.IsEmpty())
		{
			return TEXT("no arguments");
		}
		FString Names;
		for (const FProperty* Parameter : Parameters)
		{
			// The separator is put before each name but the first, giving 'Day, City'.
			Names += (Names.IsEmpty() ? TEXT("") : TEXT(", ")) + Parameter->GetName();
		}
		return Names;
	}

	// Values of the same C++ type copy into each other.
	bool SameValueType(const FProperty* A, const FProperty* B)
	{
		// Both the property class and the C++ type name must agree. No conversion is made: an
		// int32 result does not fit a float parameter, because the player copies the value as it
		// is.
		return typeid(*A) == typeid(*B) && A->GetCPPType().Equals(B->GetCPPType());
	}

	// Lives for a single entry and holds only references, so the entry, the timeline, the result
	// map and the problem string must outlive it.
	class FCallResolution
	{
	public:
		FCallResolution(const FTimelineEntryDescription& InEntry, const FLevelTimeline& InTimeline, const TMap<FString, int32>& InResults,
		                FString& InProblem)
		    : Entry(InEntry), Timeline(InTimeline), Results(InResults), Problem(InProblem)
		{
		}

		// OutCall is filled step by step and is complete only when true is returned; Resolve
		// discards it otherwise.
		bool Run(const FLevelObjects& Objects, FTimelineCall& OutCall)
		{
			OutCall.Line = Entry.Line;
			OutCall.Frame = Entry.Frame;
			OutCall.Description = Entry.DescribeCall();
			UObject* Target = Objects.Find(Entry.Target, Problem);
			if (!Target)
			{
				return false;
			}
			OutCall.Target = Target;
			// The function is looked up on the actual object, so its class decides what can be
			// called.
			OutCall.Function = Target->FindFunction(FName(*Entry.FunctionName));
			if (!OutCall.Function)
			{
				Problem = FString::Printf(TEXT("class %s has no function '%s'"), *FContentPropertyWriter::TypeName(Target->GetClass()),
				                          *Entry.FunctionName);
				return false;
			}
			return Arguments(OutCall, Target);
		}

	private:
		const FTimelineEntryDescription& Entry;
		const FLevelTimeline& Timeline;
		const TMap<FString, int32>& Results;
		FString& Problem;

		bool Arguments(FTimelineCall& OutCall, UObject* Target)
		{
			const TArray<FProperty*> Parameters = InputParameters(OutCall.Function);
			// Unknown names are checked in a pass of their own, before missing ones. For a
			// function taking 'City', a call with 'Town=Oslo' is told that there is no parameter
			// 'Town', not that 'City' is missing.
			for (const FCallArgumentDescription& Argument : Entry.Arguments)
			{
				if (!FindParameter(Parameters, Argument.Name))
				{
					Problem = FString::Printf(TEXT("%s has no parameter '%s'; it takes %s"), *Entry.FunctionName, *Argument.Name,
					                          *ListNames(Parameters));
					return false;
				}
			}
			// Scratch is never invoked. Its parameter block only gives literal values a place to
			// be read into, so bad text fails here and not at the frame where the call runs.
			FScriptCall Scratch(OutCall.Function);
			// Going by parameter rather than by written argument demands a value for each one and
			// puts the resolved arguments in parameter order, however they were written.
			for (FProperty* Parameter : Parameters)
			{
				const FCallArgumentDescription* Argument = FindArgument(Parameter);
				if (!Argument)
				{
					Problem = FString::Printf(TEXT("argument '%s' is missing; %s takes %s"), *Parameter->GetName(), *Entry.FunctionName,
					                          *ListNames(Parameters));
					return false;
				}
				OutCall.Arguments.AddDefaulted();
				// The reference stays good for this pass only; the next AddDefaulted may move the
				// array.
				FTimelineArgument& Resolved = OutCall.Arguments.Last();
				Resolved.Parameter = Parameter;
				const bool bResolved =
				    Argument->bIsReference ? Reference(*Argument, Resolved) : Literal(*Argument, Resolved, Scratch, Target);
				if (!bResolved)
				{
					return false;
				}
			}
			return true;
		}

		static FProperty* FindParameter(const TArray<FProperty*>& Parameters, const FString& Name)
		{
			for (FProperty* Parameter : Parameters)
			{
				// FName comparison ignores case, so 'day=1' reaches a parameter named 'Day'.
				if (Parameter->GetFName() == FName(*Name))
				{
					return Parameter;
				}
			}
			return nullptr;
		}

		const FCallArgumentDescription* FindArgument(const FProperty* Parameter) const
		{
			for (const FCallArgumentDescription& Argument : Entry.Arguments)
			{
				if (FName(*Argument.Name) == Parameter->GetFName())
				{
					return &Argument;
				}
			}
			return nullptr;
		}

		// Keeps the text, not the value read from it, because the player reads it again into the
		// real call's parameters.
		bool Literal(const FCallArgumentDescription& Argument, FTimelineArgument& OutArgument, FScriptCall& Scratch, UObject* Target)
		{
			OutArgument.Text = Argument.Value;
			FString ValueProblem;
			if (!FContentPropertyWriter::ImportValue(OutArgument.Parameter, Argument.Value,
			                                         OutArgument.Parameter->ContainerPtrToValuePtr<void>(Scratch.GetParms()), Target,
			                                         ValueProblem))
			{
				Problem = FString::Printf(TEXT("argument '%s': %s"), *Argument.Name, *ValueProblem);
				return false;
			}
			return true;
		}

		// Checks in turn that the result name is known, that its call returns something, that the
		// field exists if one is given, and that the types match. OutArgument gets its reference
		// only after all four.
		bool Reference(const FCallArgumentDescription& Argument, FTimelineArgument& OutArgument)
		{
			// The reference as written, such as '@Day1.Temperature', for the messages below.
			const FString Shown = Argument.ReferencedField.IsEmpty()
			                          ? TEXT("@") + Argument.ReferencedResult
			                          : TEXT("@") + Argument.ReferencedResult + TEXT(".") + Argument.ReferencedField;
			// Holds only calls resolved before the current one, so a call can refer neither to
			// itself nor to a later line.
			const int32* CallIndex = Results.Find(Argument.ReferencedResult);
			if (!CallIndex)
			{
				Problem = FString::Printf(TEXT("argument '%s' refers to '%s', which no earlier call names"), *Argument.Name, *Shown);
				return false;
			}
			// The index is in range because Resolve adds the call to the list right after
			// recording its name.
			FProperty* Source = Timeline.Calls[*CallIndex].Function->GetReturnProperty();
			if (!Source)
			{
				Problem = FString::Printf(TEXT("argument '%s' refers to '%s', but that call returns nothing"), *Argument.Name, *Shown);
				return false;
			}
			// Field replaces Source, so the type check that follows compares the parameter with
			// the field and not with the whole structure.
			if (!Argument.ReferencedField.IsEmpty() && !Field(Argument, Shown, Source))
			{
				return false;
			}
			if (!SameValueType(OutArgument.Parameter, Source))
			{
				Problem = FString::Printf(TEXT("argument '%s' is of type %s but '%s' is of type %s"), *Argument.Name,
				                          *OutArgument.Parameter->GetCPPType(), *Shown, *Source->GetCPPType());
				return false;
			}
			// The player takes the argument as a reference whenever this index is not INDEX_NONE.
			OutArgument.ReferencedCall = *CallIndex;
			// Null means the whole result is copied.
			OutArgument.ReferencedField = Argument.ReferencedField.IsEmpty() ? nullptr : Source;
			return true;
		}

		// Replaces Source, the result, with its field.
		bool Field(const FCallArgumentDescription& Argument, const FString& Shown, FProperty*& Source)
		{
			// CastField gives null for a result that is no structure, so that case and an unknown
			// field end in the same message.
			const FStructProperty* StructResult = CastField<FStructProperty>(Source);
			FProperty* FieldProperty = StructResult ? StructResult->Struct->FindPropertyByName(FName(*Argument.ReferencedField)) : nullptr;
			if (!FieldProperty)
			{
				Problem = FString::Printf(TEXT("argument '%s' refers to '%s', but the result of type %s has no field '%s'"), *Argument.Name,
				                          *Shown, *Source->GetCPPType(), *Argument.ReferencedField);
				return false;
			}
			Source = FieldProperty;
			return true;
		}
	};
}

// Stops at the first entry that cannot be resolved; OutTimeline then holds the entries before it.
bool FTimelineResolver::Resolve(const FLevelDescription& Level, const FLevelObjects& Objects, FLevelTimeline& OutTimeline,
                                FContentError& OutError)
{
	OutTimeline = FLevelTimeline();
	OutTimeline.File = Level.File;
	OutTimeline.bHasFrames = Level.bHasFrames;
	OutTimeline.Frames = Level.Frames;
	// Result name to index in OutTimeline.Calls. An index stays right while the array grows, where
	// a pointer to the call would not.
	TMap<FString, int32> Results;
	for (const FTimelineEntryDescription& Entry : Level.Timeline)
	{
		if (Entry.Kind == ETimelineEntryKind::Input)
		{
			FString Problem;
			FTimelineInput Input;
			if (!FTimelineInputResolver::Resolve(Entry, Input, Problem))
			{
				OutError = FContentError::At(Level.File, Entry.Line,
				                             FString::Printf(TEXT("Input '%s %s': %s"), *Entry.InputName, *Entry.InputEvent, *Problem));
				return false;
			}
			OutTimeline.Inputs.Add(Input);
			continue;
		}
		FString Problem;
		FTimelineCall Call;
		// Problem is handed over by reference, which is how the message gets back out of the
		// resolution.
		FCallResolution Resolution(Entry, OutTimeline, Results, Problem);
		if (!Resolution.Run(Objects, Call))
		{
			OutError = FContentError::At(Level.File, Entry.Line, FString::Printf(TEXT("Call '%s': %s"), *Entry.DescribeCall(), *Problem));
			return false;
		}
		if (!Entry.ResultName.IsEmpty())
		{
			// Recorded after the call has resolved and before it is added, so Num() is the index
			// it is about to get: with two calls in the list, the third is recorded as 2. A name
			// used again replaces the earlier index, and later references mean the newer call.
			Results.Add(Entry.ResultName, OutTimeline.Calls.Num());
		}
		OutTimeline.Calls.Add(Call);
	}
	return true;
}
