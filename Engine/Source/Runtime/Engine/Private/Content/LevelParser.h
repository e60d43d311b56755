#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Content/LevelDescription.h"

// Reads the text of a level file (see Content/README.md) into its description. Looks up no class:
// it checks the form, the names and the order of the statements, and the timeline's references.
class ENGINE_API FLevelParser
{
public:
	// File is the name that messages show. False with the first error found.
	static bool Parse(const FString& Text, const FString& File, FLevelDescription& OutLevel, FContentError& OutError);
};
