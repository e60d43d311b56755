#pragma once

#include "CoreMinimal.h"
#include "Content/ContentError.h"
#include "Content/DataAssetDescription.h"

// Reads the text of a data asset file: "Asset <ClassPath>" first, then "Set <Property>=<Value>" lines.
class ENGINE_API FDataAssetParser
{
public:
	// File is the name that messages show. False with the first error found.
	static bool Parse(const FString& Text, const FString& File, FDataAssetDescription& OutAsset, FContentError& OutError);
};
