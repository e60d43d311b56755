#pragma once

#include "CoreMinimal.h"
#include "Content/TimelineEntryDescription.h"

// Reads the text after "At": "<Frame> Call [<Result> =] <Target>.<Function>(<Name>=<Value>, ...)"
// or "<Frame> Input <Input> <Event> [(X=<Pixels>,Y=<Pixels>)]".
class ENGINE_API FTimelineEntryParser
{
public:
	// False with the problem; the entry's line is the caller's to set.
	static bool Parse(const FString& Text, FTimelineEntryDescription& OutEntry, FString& OutProblem);
};
