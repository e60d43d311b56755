#pragma once

// The forms the generated native entry points use to read their parameters and write their result.

#include "UObject/Script.h"

#include <memory>
#include <new>

// Copied with the parameter's own C++ type, which the generated table and thunk share.
#define P_GET_VALUE(Type, ParamName) Type ParamName(*static_cast<Type*>(Stack.StepCompiledInRef()))

#define P_GET_REF(Type, ParamName) Type& ParamName = *static_cast<Type*>(Stack.StepCompiledInRef())

#define P_FINISH Stack.Finish()
#define P_NATIVE_BEGIN {
#define P_NATIVE_END }
#define P_THIS_CAST(ClassType) (static_cast<ClassType*>(Context))
#define P_THIS P_THIS_CAST(ThisClass)
#define P_RESULT(Type) (*static_cast<Type*>(Z_Param__Result))

namespace UE::Script
{
	// The return slot of a parameter block holds a constructed value; it ends here so that the
	// call builds its result in the slot itself, with no temporary to copy. A copy would read
	// back, wide, what the callee has just stored narrow, and stall. Native functions do not
	// throw, so the slot is never left ended.
	template <typename T>
	void* EndResultForConstruction(void* Slot)
	{
		std::destroy_at(static_cast<T*>(Slot));
		return Slot;
	}
}

// Followed by the parenthesised call: P_RESULT_CONSTRUCT(FVector)(P_THIS->GetOffset(...));
#define P_RESULT_CONSTRUCT(Type) ::new (UE::Script::EndResultForConstruction<Type>(Z_Param__Result)) Type
