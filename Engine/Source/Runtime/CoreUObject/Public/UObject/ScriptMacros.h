#pragma once

// The forms the generated native entry points use to read their parameters.

#include "UObject/Script.h"

// Copied with the parameter's own C++ type, which the generated table and thunk share.
#define P_GET_VALUE(Type, ParamName) Type ParamName(*static_cast<Type*>(Stack.StepCompiledInRef()))

#define P_GET_REF(Type, ParamName) Type& ParamName = *static_cast<Type*>(Stack.StepCompiledInRef())

#define P_FINISH Stack.Finish()
#define P_NATIVE_BEGIN {
#define P_NATIVE_END }
#define P_THIS_CAST(ClassType) (static_cast<ClassType*>(Context))
#define P_THIS P_THIS_CAST(ThisClass)
#define P_RESULT(Type) (*static_cast<Type*>(Z_Param__Result))
