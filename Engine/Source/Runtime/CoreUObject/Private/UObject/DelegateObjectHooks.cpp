// Plain delegates bound to objects ask the object system, through Core's hooks, whether their
// object lives and how to call a function by name.

#include "Delegates/DelegateObjectHooks.h"

#include "ObjectSystemAccess.h"
#include "UObjectHashTables.h"
#include "UObject/Class.h"

namespace
{
	bool IsObjectAlive(const void* Object)
	{
		// The address may be of an object already freed: look it up before touching it.
		return Object && FUObjectHashTables::Get().ContainsObject(Object) && IsValid(static_cast<const UObject*>(Object));
	}

	bool HasFunction(const void* Object, FName Function)
	{
		return IsObjectAlive(Object) && static_cast<const UObject*>(Object)->FindFunction(Function) != nullptr;
	}

	void CallFunctionByName(void* Object, FName Function, void* Params)
	{
		UObject* Target = static_cast<UObject*>(Object);
		if (UFunction* Found = IsObjectAlive(Object) ? Target->FindFunction(Function) : nullptr)
		{
			Target->ProcessEvent(Found, Params);
		}
	}
}

void InstallDelegateObjectHooks()
{
	FDelegateObjectHooks::IsObjectAlive = &IsObjectAlive;
	FDelegateObjectHooks::HasFunction = &HasFunction;
	FDelegateObjectHooks::CallFunctionByName = &CallFunctionByName;
}

// Installed with the module, so delegates work before the engine processes its classes.
static const bool GDelegateObjectHooksInstalled = (InstallDelegateObjectHooks(), true);
