/*
 * Holds one binding as names only, which FDelegateBinder resolves against the built level.
 */
#pragma once

#include "CoreMinimal.h"
#include "Content/ContentObjectRef.h"

// "Bind <Source>.<Delegate> <Target>.<Function>".
struct FDelegateBindingDescription
{
	int32 Line = 0;
	FContentObjectRef Source;
	FString DelegateName;
	FContentObjectRef Target;
	FString FunctionName;
};
