#pragma once

#include "CoreMinimal.h"

// "Object <Name> <ClassPath>": an object of the level that is no actor (a widget, the user settings).
struct FObjectDescription
{
	int32 Line = 0;
	FString Name;
	FString ClassPath;
};
