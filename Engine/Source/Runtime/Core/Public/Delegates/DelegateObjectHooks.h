#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"

/**
 * How delegates reach the object system, which Core cannot see. The object module installs these
 * at start-up; until then the defaults below apply.
 *
 * - IsObjectAlive(Object): whether the object at this address still lives. Delegates bound with
 *   BindUObject, BindUFunction or BindWeakLambda count as bound only while it returns true, and
 *   are never called otherwise. Object is the address of the object's UObject part, which is the
 *   address the binding was made with (the object system keeps UObject first in every class).
 *   Default: true for any non-null address.
 * - CallFunctionByName(Object, Function, Params): calls the reflected function Function of Object.
 *   Params is laid out as a C structure of the decayed argument types in order, followed by the
 *   return value if there is one; the callee writes the return value and any by-reference
 *   parameters there. Default: null, and a BindUFunction binding then counts as unbound.
 * - HasFunction(Object, Function): whether Object has a reflected function of that name. When set,
 *   a BindUFunction binding counts as bound only if it does. Default: null (not checked).
 */
struct CORE_API FDelegateObjectHooks
{
	static bool (*IsObjectAlive)(const void* Object);
	static void (*CallFunctionByName)(void* Object, FName Function, void* Params);
	static bool (*HasFunction)(const void* Object, FName Function);

	/** Puts back the defaults; for tests and shutdown. */
	static void Reset();
};
