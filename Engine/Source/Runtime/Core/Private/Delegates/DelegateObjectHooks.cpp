/*
 * Holds three process-wide function pointers that Reset puts back to their starting values.
 * Liveness then falls back to a non-null test, while the other two are null and need a check
 * before a call.
 */
#include "Delegates/DelegateObjectHooks.h"

namespace
{
	bool IsNonNull(const void* Object)
	{
		return Object != nullptr;
	}
}

bool (*FDelegateObjectHooks::IsObjectAlive)(const void* Object) = &IsNonNull;
void (*FDelegateObjectHooks::CallFunctionByName)(void* Object, FName Function, void* Params) = nullptr;
bool (*FDelegateObjectHooks::HasFunction)(const void* Object, FName Function) = nullptr;

void FDelegateObjectHooks::Reset()
{
	IsObjectAlive = &IsNonNull;
	CallFunctionByName = nullptr;
	HasFunction = nullptr;
}
